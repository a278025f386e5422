# cmake -DSITE=FOLDER -DWORKER=TEMPLATE -P KivarroWebVersion.cmake: names the build by the hash of the
# site's files and writes SITE/service-worker.js (the files it caches, under that name) and SITE/build.js
# (the name and the data's size, for the page). Files are written only when they change.
set(files index.html page.css page.js touch.js manifest.webmanifest kivarro-48.png kivarro-256.png
          LICENSE-DejaVu.txt kivarro.js kivarro.wasm kivarro.data)
set(hashes "")
foreach(file IN LISTS files)
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "${SITE}/${file} is missing")
  endif()
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 build)
file(SIZE "${SITE}/kivarro.data" dataBytes)

set(list "")
foreach(file IN LISTS files)
  string(APPEND list "  \"${file}\",\n")
endforeach()
file(READ "${WORKER}" worker)
string(REPLACE "\"@KIVARRO_BUILD@\"" "\"${build}\"" worker "${worker}")
string(REPLACE "  // @KIVARRO_SITE_FILES@\n" "${list}" worker "${worker}")

function(write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()
write_if_changed("${SITE}/service-worker.js" "${worker}")
write_if_changed("${SITE}/build.js"
  "// Written by the build: its name, and the size of kivarro.data for the loading bar.\nvar kivarroBuild = { name: \"${build}\", dataBytes: ${dataBytes} };\n")
