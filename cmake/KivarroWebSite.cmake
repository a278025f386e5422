# The browser build's site, build/<preset>/site/: our page with its manifest, icons and service worker,
# kivarro.js and kivarro.wasm, and kivarro.data with the game folder the host tools made (preloaded at
# /game) and the one font the game asks for.
set(KIVARRO_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(KIVARRO_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf" CACHE FILEPATH
    "The bold monospace face the game's text is drawn with in the browser")
set(KIVARRO_WEB_FONT_LICENCE "/usr/share/doc/fonts-dejavu-core/copyright" CACHE FILEPATH "Its licence")
foreach(file IN ITEMS "${KIVARRO_WEB_FONT}" "${KIVARRO_WEB_FONT_LICENCE}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: install fonts-dejavu-core")
  endif()
endforeach()

add_dependencies(kivarro kivarro_host)
set_target_properties(kivarro PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${KIVARRO_SITE_DIR}" SUFFIX ".js")
target_link_options(kivarro PRIVATE
  # The main loop runs unchanged: Sleep waits through SDL_Delay, which yields to the browser.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sENVIRONMENT=web
  # A game that ends leaves a page that can start a fresh one (createKivarro again) with the files it has.
  -sMODULARIZE=1 -sEXPORT_NAME=createKivarro -sEXIT_RUNTIME=1
  -sLZ4=1 -sEXPORTED_RUNTIME_METHODS=[FS] -lidbfs.js
  "--pre-js=${CMAKE_SOURCE_DIR}/src/platform/browser/kept_files.js"
  # What SDL's browser audio calls: the helper that resumes the page's audio at the first click or key
  # (browsers start none before one), and the callback into the mixer. Named in a file: the names' $ would
  # not survive the shell.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/compat/web/sdl_audio_functions.json"
  "--pre-js=${CMAKE_SOURCE_DIR}/compat/web/console_log.js"
  "--preload-file=${KIVARRO_HOST_GAME_DIR}/textures@/game/textures"
  "--preload-file=${KIVARRO_HOST_GAME_DIR}/design@/game/design"
  "--preload-file=${KIVARRO_HOST_GAME_DIR}/sounds@/game/sounds"
  "--preload-file=${KIVARRO_HOST_GAME_DIR}/BlankCursor.cur@/game/BlankCursor.cur"
  "--preload-file=${KIVARRO_WEB_FONT}@/fonts/DejaVuSansMono-Bold.ttf"
  "--preload-file=${KIVARRO_WEB_FONT_LICENCE}@/fonts/LICENSE-DejaVu.txt")
# The pictures change without the program changing: link again when the host tools drew anew.
set_property(TARGET kivarro APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/compat/web/console_log.js"
                                                         "${CMAKE_SOURCE_DIR}/src/platform/browser/kept_files.js"
                                                         "${KIVARRO_HOST_GAME_DIR}/BlankCursor.cur")

# The service worker is written with the build's name (below), not copied.
file(GLOB KIVARRO_WEB_PAGE_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/*")
list(REMOVE_ITEM KIVARRO_WEB_PAGE_FILES "${CMAKE_SOURCE_DIR}/web/service-worker.js")
add_custom_target(kivarro_web_page ALL
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${KIVARRO_SITE_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${KIVARRO_WEB_PAGE_FILES} "${KIVARRO_SITE_DIR}/"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${KIVARRO_WEB_FONT_LICENCE}"
          "${KIVARRO_SITE_DIR}/LICENSE-DejaVu.txt"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${KIVARRO_HOST_ICON_DIR}/kivarro-48.png"
          "${KIVARRO_HOST_ICON_DIR}/kivarro-256.png" "${KIVARRO_SITE_DIR}/"
  DEPENDS ${KIVARRO_WEB_PAGE_FILES}
  COMMENT "Putting our page beside kivarro.js"
  VERBATIM)

# The page's key line is written from the game's own table of keys, by the host's kivarro-key-line.
add_custom_target(kivarro_web_key_line ALL
  COMMAND "${CMAKE_COMMAND}" "-DPAGE=${CMAKE_SOURCE_DIR}/web/index.html" "-DSITE_PAGE=${KIVARRO_SITE_DIR}/index.html"
          "-DKEY_LINE_TOOL=${KIVARRO_HOST_KEY_LINE}" -P "${CMAKE_SOURCE_DIR}/cmake/WebKeyLine.cmake"
  COMMENT "Writing the keys into the page"
  VERBATIM)
add_dependencies(kivarro_web_key_line kivarro_web_page kivarro_host)
add_dependencies(kivarro_web_page kivarro_host)

# The build's name, from what the site's files hold, written into the service worker and build.js: a new
# build is a new cache, filled whole before it replaces the old one.
add_custom_target(kivarro_web_version ALL
  COMMAND "${CMAKE_COMMAND}" "-DSITE=${KIVARRO_SITE_DIR}" "-DWORKER=${CMAKE_SOURCE_DIR}/web/service-worker.js"
          -P "${CMAKE_SOURCE_DIR}/cmake/KivarroWebVersion.cmake"
  COMMENT "Naming the browser build for its service worker"
  VERBATIM)
add_dependencies(kivarro_web_version kivarro kivarro_web_page kivarro_web_key_line)
