# Writes the site's index.html from the page's own, its key line (the text of <p id="keys">) replaced by what
# kivarro-key-line prints, so that the page says the keys the game reads.
# Usage: cmake -DPAGE=web/index.html -DSITE_PAGE=site/index.html -DKEY_LINE_TOOL=kivarro-key-line -P WebKeyLine.cmake
execute_process(COMMAND "${KEY_LINE_TOOL}" OUTPUT_VARIABLE line RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR line STREQUAL "")
  message(FATAL_ERROR "${KEY_LINE_TOOL} gave no key line (${status})")
endif()
file(READ "${PAGE}" page)
string(REGEX MATCH "<p id=\"keys\">[^<]*</p>" old "${page}")
if(old STREQUAL "")
  message(FATAL_ERROR "${PAGE} has no <p id=\"keys\"> line to write the keys into")
endif()
string(REPLACE "${old}" "<p id=\"keys\">${line}</p>" page "${page}")
file(WRITE "${SITE_PAGE}.new" "${page}")
file(COPY_FILE "${SITE_PAGE}.new" "${SITE_PAGE}" ONLY_IF_DIFFERENT)
file(REMOVE "${SITE_PAGE}.new")
