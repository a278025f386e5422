# The cross build's host tools: the same source tree configured for this machine with the native compiler,
# tests off, in host/. It draws the pictures, the cursor and the icons with kivarro-assetgen and builds
# kivarro-replay, whose headless frames the Windows build is compared against.
include(ExternalProject)

set(KIVARRO_HOST_DIR "${CMAKE_BINARY_DIR}/host")
set(KIVARRO_HOST_GAME_DIR "${KIVARRO_HOST_DIR}/game")
set(KIVARRO_HOST_ICON_DIR "${KIVARRO_HOST_DIR}/generated/icons")
set(KIVARRO_HOST_REPLAY "${KIVARRO_HOST_GAME_DIR}/kivarro-replay")
set(KIVARRO_HOST_KEY_LINE "${KIVARRO_HOST_DIR}/tools/kivarro-key-line")
set(KIVARRO_HOST_DRAW_RECORD "${KIVARRO_HOST_DIR}/bench/kivarro-draw-record")

ExternalProject_Add(kivarro_host
  SOURCE_DIR "${CMAKE_SOURCE_DIR}"
  BINARY_DIR "${KIVARRO_HOST_DIR}"
  CMAKE_GENERATOR "${CMAKE_GENERATOR}"
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DKIVARRO_BUILD_TESTS=OFF -DKIVARRO_DRAW_RECORDER=ON "-DKIVARRO_WERROR=${KIVARRO_WERROR}"
  BUILD_COMMAND "${CMAKE_COMMAND}" --build "${KIVARRO_HOST_DIR}" --target kivarro_assets kivarro-replay
                kivarro-key-line kivarro-draw-record
  INSTALL_COMMAND ""
  # Its own build decides what is out of date.
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS "${KIVARRO_HOST_ICON_DIR}/icon107.ico" "${KIVARRO_HOST_ICON_DIR}/icon108.ico"
                   "${KIVARRO_HOST_GAME_DIR}/BlankCursor.cur" "${KIVARRO_HOST_REPLAY}"
                   "${KIVARRO_HOST_KEY_LINE}" "${KIVARRO_HOST_DRAW_RECORD}"
  STEP_TARGETS build
  USES_TERMINAL_BUILD ON)
