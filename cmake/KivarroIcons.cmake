# The game's icons 107 and 108, built into the Linux binary as the Windows build compiles them into its
# resources. Drawn by tools/assetgen at build time; while they are missing the table is empty and the window
# simply has no icon.
set(KIVARRO_ICON_TABLE "${KIVARRO_GENERATED_DIR}/icon_resources.cpp")
add_custom_target(kivarro_icon_table
  COMMAND "${CMAKE_COMMAND}" "-DICON_DIR=${KIVARRO_GENERATED_DIR}/icons" "-DOUTPUT=${KIVARRO_ICON_TABLE}"
          -P "${CMAKE_CURRENT_LIST_DIR}/EmbedIcons.cmake"
  BYPRODUCTS "${KIVARRO_ICON_TABLE}"
  COMMENT "Embedding the window icons"
  VERBATIM)
if(NOT EXISTS "${KIVARRO_ICON_TABLE}")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DICON_DIR=${KIVARRO_GENERATED_DIR}/icons"
                          "-DOUTPUT=${KIVARRO_ICON_TABLE}" -P "${CMAKE_CURRENT_LIST_DIR}/EmbedIcons.cmake")
endif()

add_library(kivarro_icon_resources STATIC "${KIVARRO_ICON_TABLE}")
target_include_directories(kivarro_icon_resources PRIVATE "${CMAKE_SOURCE_DIR}/compat/src")
target_compile_features(kivarro_icon_resources PRIVATE cxx_std_20)
add_dependencies(kivarro_icon_resources kivarro_icon_table)

# The pictures are drawn by a target defined later in the tree.
function(kivarro_icons_after_assets)
  if(TARGET kivarro_assets)
    add_dependencies(kivarro_icon_table kivarro_assets)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL kivarro_icons_after_assets)
