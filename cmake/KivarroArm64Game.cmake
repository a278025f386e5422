# The ARM64 game folder: the programs beside the pictures, sounds, design files and cursor the host tools
# made, and the desktop icons for the install, as the Windows build takes them.
add_dependencies(kivarro kivarro_host)

add_custom_target(kivarro_arm64_game_folder ALL
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${KIVARRO_HOST_GAME_DIR}/textures" "${KIVARRO_GAME_DIR}/textures"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${KIVARRO_HOST_GAME_DIR}/sounds" "${KIVARRO_GAME_DIR}/sounds"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${KIVARRO_HOST_GAME_DIR}/design" "${KIVARRO_GAME_DIR}/design"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${KIVARRO_HOST_GAME_DIR}/BlankCursor.cur" "${KIVARRO_GAME_DIR}/"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${KIVARRO_HOST_ICON_DIR}" "${KIVARRO_GENERATED_DIR}/icons"
  DEPENDS kivarro_host
  COMMENT "Putting the pictures and sounds beside the ARM64 programs"
  VERBATIM)

