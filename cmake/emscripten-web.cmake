# The browser build: Debian's emscripten, whose own CMake platform file does the work. Its JavaScript tools
# need the acorn parser of Debian's node-acorn, which lives under /usr/share/nodejs.
set(KIVARRO_EMSCRIPTEN_ROOT "/usr/share/emscripten" CACHE PATH "Where emscripten is installed")
include("${KIVARRO_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
set(KIVARRO_NODE_PATH "/usr/share/nodejs" CACHE PATH "Node modules emscripten's tools load")
set(ENV{NODE_PATH} "${KIVARRO_NODE_PATH}")
# Linking runs those tools; a build started without the preset's environment still finds them.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${KIVARRO_NODE_PATH}" CACHE STRING "")
