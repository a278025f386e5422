# The browser build's SDL2, freetype and SDL2_ttf: built once from Debian's source packages by
# web-deps.sh while configuring (kept in build/web/deps and in the user's cache folder), then found by
# their own CMake package files.
set(KIVARRO_WEB_DEPS "${CMAKE_BINARY_DIR}/deps" CACHE PATH "The browser build's SDL2, freetype and SDL2_ttf")
execute_process(
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/web-deps.sh" "${KIVARRO_WEB_DEPS}" "${CMAKE_BINARY_DIR}/deps-work"
  RESULT_VARIABLE web_deps_result)
if(NOT web_deps_result EQUAL 0)
  message(FATAL_ERROR "SDL2, freetype and SDL2_ttf could not be built for the browser")
endif()
# The platform file looks for packages only inside the emscripten sysroot unless told of another root.
list(APPEND CMAKE_FIND_ROOT_PATH "${KIVARRO_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${KIVARRO_WEB_DEPS}")
