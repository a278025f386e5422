# The site's page says every key the game reads, the strike's J and the game's own keys too, in place of the
# page's own line, and the rest of the page is as it was.
# Usage: cmake -DPAGE=web/index.html -DKEY_LINE_TOOL=kivarro-key-line -DWORK=folder -P page_key_line_test.cmake
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DPAGE=${PAGE}" "-DSITE_PAGE=${WORK}/index.html"
                        "-DKEY_LINE_TOOL=${KEY_LINE_TOOL}" -P "${CMAKE_CURRENT_LIST_DIR}/../../cmake/WebKeyLine.cmake"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "FAIL: the page was not written")
endif()
file(READ "${WORK}/index.html" written)
string(REGEX MATCH "<p id=\"keys\">[^<]*</p>" line "${written}")
foreach(part "A, Left: run left" "Space, W, Up: jump" "left button, J: strike, while running or jumping"
             "Escape: the in-game menu" "M: every sound off" "F11, Alt+Enter" "Home, End" "Shift+C"
             "Gamepad: Start")
  string(FIND "${line}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "FAIL: the key line does not say \"${part}\": ${line}")
  endif()
endforeach()
file(READ "${PAGE}" page)
string(REGEX REPLACE "<p id=\"keys\">[^<]*</p>" "" page "${page}")
string(REGEX REPLACE "<p id=\"keys\">[^<]*</p>" "" written "${written}")
if(NOT page STREQUAL written)
  message(FATAL_ERROR "FAIL: more than the key line changed")
endif()
message(STATUS "PASS: ${line}")
