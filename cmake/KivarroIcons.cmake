# The game's icons 107 and 108, built into the Linux binary as the Windows build compiles them into its
# resources. tools/assetgen draws them and, in the same step, writes this table (a file of that step, not a
# target compat depends on, so compat and the game compile while the pictures are drawn and only the table
# waits for them). Without the picture generator the table is empty and the window simply has no icon.
if(KIVARRO_DRAWS_PICTURES)
  set_source_files_properties("${KIVARRO_ICON_TABLE}" PROPERTIES GENERATED TRUE)
elseif(KIVARRO_ARM64)
  # The ARM64 build's icons are drawn by its host build.
  add_custom_command(
    OUTPUT "${KIVARRO_ICON_TABLE}"
    COMMAND "${CMAKE_COMMAND}" "-DICON_DIR=${KIVARRO_HOST_ICON_DIR}" "-DOUTPUT=${KIVARRO_ICON_TABLE}"
            -P "${CMAKE_CURRENT_LIST_DIR}/EmbedIcons.cmake"
    DEPENDS kivarro_host "${KIVARRO_HOST_ICON_DIR}/icon107.ico" "${KIVARRO_HOST_ICON_DIR}/icon108.ico"
            "${CMAKE_CURRENT_LIST_DIR}/EmbedIcons.cmake"
    VERBATIM)
elseif(NOT EXISTS "${KIVARRO_ICON_TABLE}")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DICON_DIR=${KIVARRO_GENERATED_DIR}/icons"
                          "-DOUTPUT=${KIVARRO_ICON_TABLE}" -P "${CMAKE_CURRENT_LIST_DIR}/EmbedIcons.cmake")
endif()

add_library(kivarro_icon_resources STATIC "${KIVARRO_ICON_TABLE}")
target_include_directories(kivarro_icon_resources PRIVATE "${CMAKE_SOURCE_DIR}/compat/src")
target_compile_features(kivarro_icon_resources PRIVATE cxx_std_20)
