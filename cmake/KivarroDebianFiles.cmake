# Run by CPack on the staged install before it builds the .deb, for what Debian asks of a game's package:
# the programs in /usr/games (the game still finds its folder as ../share/kivarro), manual pages and the
# changelog compressed with gzip -9n, and a native package's changelog in Debian's own form.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")

file(GLOB programs "${staged}/usr/bin/*")
file(MAKE_DIRECTORY "${staged}/usr/games")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  file(RENAME "${program}" "${staged}/usr/games/${name}")
endforeach()
file(REMOVE_RECURSE "${staged}/usr/bin")
file(GLOB_RECURSE pages "${staged}/*.6")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(doc "${staged}/usr/share/doc/${CPACK_DEBIAN_PACKAGE_NAME}")
if(NOT EXISTS "${doc}/copyright")
  message(FATAL_ERROR "No copyright file in ${doc}")
endif()
execute_process(COMMAND date -u -R -d "${CPACK_KIVARRO_RELEASE_DATE}" OUTPUT_VARIABLE date
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${doc}/changelog"
     "${CPACK_DEBIAN_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${CPACK_PACKAGE_VERSION}: CHANGELOG.md.gz beside this file lists the changes.\n\n"
     " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}\n")
execute_process(COMMAND gzip -9nf "${doc}/changelog" "${doc}/CHANGELOG.md" COMMAND_ERROR_IS_FATAL ANY)
