# The icons 107 and 108 as resources of kivarro.exe, drawn by the host tools' picture generator.
set(KIVARRO_ICON_DIR "${KIVARRO_HOST_ICON_DIR}")
set(KIVARRO_RC "${KIVARRO_GENERATED_DIR}/Kivarro.rc")
configure_file("${CMAKE_CURRENT_LIST_DIR}/Kivarro.rc.in" "${KIVARRO_RC}" @ONLY)
target_sources(kivarro PRIVATE "${KIVARRO_RC}")
set_source_files_properties("${KIVARRO_RC}" PROPERTIES OBJECT_DEPENDS
                            "${KIVARRO_ICON_DIR}/icon107.ico;${KIVARRO_ICON_DIR}/icon108.ico")
