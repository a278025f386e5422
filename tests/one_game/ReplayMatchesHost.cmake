# kivarro_replay_matches_host(NAME GAME COMMAND...): every replay script (the tool's, the benchmarks' and
# those of tests/one_game/scripts) played by another build of kivarro-replay, run by COMMAND with its game
# folder GAME, and by the host build's: the same frames, dumps, sounds and logs, byte for byte. Where
# KIVARRO_REPLAY_DUMPS_MATCH is set, it names the command that accepts dumps differing as the build is meant to.
function(kivarro_replay_matches_host name game)
  set(here "${CMAKE_SOURCE_DIR}/tests/one_game")
  file(GLOB scripts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/replay/scripts/*.txt"
       "${CMAKE_SOURCE_DIR}/bench/scripts/*.txt" "${here}/scripts/*.txt")
  foreach(script IN LISTS scripts)
    get_filename_component(script_name "${script}" NAME_WE)
    file(RELATIVE_PATH from "${CMAKE_SOURCE_DIR}" "${script}")
    string(REGEX REPLACE "/.*" "" top "${from}")
    set(test ReplayMatchesHost.${name}.${top}.${script_name})
    add_test(NAME ${test}
             COMMAND bash "${here}/replay_matches_host.sh" "${script}"
                     "${CMAKE_CURRENT_BINARY_DIR}/replays/${top}-${script_name}" "${KIVARRO_HOST_REPLAY}"
                     "${KIVARRO_HOST_GAME_DIR}" "${name}" "${game}" ${ARGN})
    set_tests_properties(${test} PROPERTIES LABELS e2e SKIP_RETURN_CODE 77 TIMEOUT 600)
    if(KIVARRO_REPLAY_DUMPS_MATCH)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "KIVARRO_DUMPS_MATCH=${KIVARRO_REPLAY_DUMPS_MATCH}")
    endif()
  endforeach()
endfunction()
