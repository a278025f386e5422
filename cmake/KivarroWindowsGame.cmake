# The Windows game folder: kivarro.exe beside the pictures, sounds, design files and cursor the host tools made, in
# the build's game/ folder and, through cmake --install and CPack, in Kivarro-VERSION-win64.zip.
add_dependencies(kivarro kivarro_host)

add_custom_target(kivarro_windows_game_folder ALL
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${KIVARRO_HOST_GAME_DIR}/textures" "${KIVARRO_GAME_DIR}/textures"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${KIVARRO_HOST_GAME_DIR}/sounds" "${KIVARRO_GAME_DIR}/sounds"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${KIVARRO_HOST_GAME_DIR}/design" "${KIVARRO_GAME_DIR}/design"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${KIVARRO_HOST_GAME_DIR}/BlankCursor.cur" "${KIVARRO_GAME_DIR}/"
  DEPENDS kivarro_host
  COMMENT "Putting the pictures and sounds beside kivarro.exe"
  VERBATIM)

configure_file("${CMAKE_CURRENT_LIST_DIR}/README-Windows.txt.in" "${KIVARRO_GENERATED_DIR}/README-Windows.txt"
               NEWLINE_STYLE CRLF @ONLY)

install(TARGETS kivarro RUNTIME DESTINATION .)
install(DIRECTORY "${KIVARRO_HOST_GAME_DIR}/textures" "${KIVARRO_HOST_GAME_DIR}/sounds" "${KIVARRO_HOST_GAME_DIR}/design"
        DESTINATION .)
install(FILES "${KIVARRO_HOST_GAME_DIR}/BlankCursor.cur" "${KIVARRO_GENERATED_DIR}/README-Windows.txt"
        DESTINATION .)
