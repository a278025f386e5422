# cmake --install in the layout of a Linux game: the programs in bin/, the game folder in share/kivarro/
# (where the game looks beside ../share/kivarro), the desktop entry, the icon theme's sizes, the AppStream
# metainfo and the manual pages.
include(GNUInstallDirs)

# The day the version of project() was released, for the metainfo, the manual pages and the Debian
# changelog; CHANGELOG.md has the same.
set(KIVARRO_RELEASE_DATE "2026-12-18")

set(KIVARRO_LINUX_DATA "${CMAKE_SOURCE_DIR}/data/linux")
set(KIVARRO_LINUX_GENERATED "${KIVARRO_GENERATED_DIR}/linux")

install(TARGETS kivarro kivarro-replay RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# Only what the game reads: a game folder in the build tree also holds logs and test output.
set(KIVARRO_INSTALL_GAME_DIR "${CMAKE_INSTALL_DATADIR}/kivarro")
install(DIRECTORY "${KIVARRO_GAME_DIR}/textures" "${KIVARRO_GAME_DIR}/sounds" "${KIVARRO_GAME_DIR}/design"
        DESTINATION "${KIVARRO_INSTALL_GAME_DIR}")
install(FILES "${KIVARRO_GAME_DIR}/BlankCursor.cur" DESTINATION "${KIVARRO_INSTALL_GAME_DIR}")

install(FILES "${KIVARRO_LINUX_DATA}/kivarro.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 16 32 48 256)
  install(FILES "${KIVARRO_GENERATED_DIR}/icons/kivarro-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME kivarro.png)
endforeach()

configure_file("${KIVARRO_LINUX_DATA}/kivarro.metainfo.xml.in" "${KIVARRO_LINUX_GENERATED}/kivarro.metainfo.xml"
               @ONLY)
install(FILES "${KIVARRO_LINUX_GENERATED}/kivarro.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

foreach(page kivarro.6 kivarro-replay.6)
  configure_file("${KIVARRO_LINUX_DATA}/${page}" "${KIVARRO_LINUX_GENERATED}/${page}" @ONLY)
  install(FILES "${KIVARRO_LINUX_GENERATED}/${page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
endforeach()

# Named after the package, as Debian has it; copyright is LICENSE in Debian's machine-readable form.
set(KIVARRO_INSTALL_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/kivarro")
install(FILES "${KIVARRO_LINUX_DATA}/copyright" "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/CHANGELOG.md"
        DESTINATION "${KIVARRO_INSTALL_DOC_DIR}")
