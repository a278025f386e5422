# The icons 107 and 108 as resources of kivarro.exe. The cross build draws no pictures of its own, so it takes
# the icons a native build has drawn.
set(KIVARRO_ICON_DIR "" CACHE PATH "Folder holding icon107.ico and icon108.ico (a native build's generated/icons)")
if(KIVARRO_ICON_DIR AND EXISTS "${KIVARRO_ICON_DIR}/icon107.ico" AND EXISTS "${KIVARRO_ICON_DIR}/icon108.ico")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/Kivarro.rc.in" "${KIVARRO_GENERATED_DIR}/Kivarro.rc" @ONLY)
  target_sources(kivarro PRIVATE "${KIVARRO_GENERATED_DIR}/Kivarro.rc")
else()
  message(STATUS "kivarro.exe gets no icons: no icon107.ico and icon108.ico in KIVARRO_ICON_DIR "
                 "('${KIVARRO_ICON_DIR}'); build a native preset first")
endif()
