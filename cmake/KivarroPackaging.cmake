# CPack: the Windows zip of the game folder, or on Linux a Debian package of the installed layout. Names and
# version come from project().
set(CPACK_PACKAGE_VENDOR "The Kivarro developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling action game in the snow")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(KIVARRO_WINDOWS_ZIP_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win64")
  set(CPACK_PACKAGE_FILE_NAME "${KIVARRO_WINDOWS_ZIP_NAME}")
  # Beside the zip, an installer made by Debian's makensis (package nsis), from our own script in
  # cmake/nsis/, where it is installed.
  find_program(KIVARRO_MAKENSIS makensis)
  if(KIVARRO_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
  endif()
  set(KIVARRO_WINDOWS_INSTALLER_NAME "${KIVARRO_WINDOWS_ZIP_NAME}-setup.exe")
  set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/KivarroCPackWindows.cmake")
  set(CPACK_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/nsis")
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "${PROJECT_NAME}")
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${PROJECT_NAME}")
  set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_NAME}")
  set(CPACK_KIVARRO_INSTALLER_ICON "${KIVARRO_HOST_ICON_DIR}/icon107.ico")
  # The licence page shows the text with Windows line ends.
  configure_file("${CMAKE_SOURCE_DIR}/LICENSE" "${KIVARRO_GENERATED_DIR}/LICENSE.txt" NEWLINE_STYLE CRLF)
  set(CPACK_RESOURCE_FILE_LICENSE "${KIVARRO_GENERATED_DIR}/LICENSE.txt")
else()
  set(CPACK_GENERATOR DEB)
  string(TOLOWER "${PROJECT_NAME}" CPACK_DEBIAN_PACKAGE_NAME)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # kivarro_VERSION_ARCH.deb
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The project has no web site or mail address yet: the reserved kivarro.example domain stands in.
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Kivarro developers <developers@kivarro.example>")
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small swordsman runs, jumps and strikes along the snowy floor of a mountain
level while fifty snowballs roll at him. A snowball met while jumping or
striking is knocked away and scores; one met otherwise ends the game. The menus
are played with the mouse or the keyboard, the level with the keyboard or a
gamepad.
.
The package also holds kivarro-replay, which plays the game without a display
against a script of timed input and writes frames and state dumps.")
  # The monospace face the game asks fontconfig for, and the X core fonts SDL's message boxes draw with.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
  if(KIVARRO_ARM64)
    # For arm64 whatever this machine is. dpkg-shlibdeps would look the libraries up among this machine's
    # installed packages, which are not arm64: the dependencies come from the sysroot's packages instead.
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${KIVARRO_ARM64_DEB_DEPENDS}, fonts-dejavu-core")
  endif()
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base")
  # What Debian asks of a package and CPack does not do itself: compressed manual pages, a changelog.
  set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/KivarroDebianFiles.cmake")
  set(CPACK_KIVARRO_RELEASE_DATE "${KIVARRO_RELEASE_DATE}")
endif()

include(CPack)
