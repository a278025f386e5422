# KIVARRO_UNITY_BUILD (the play and ci presets): the game's layers, compat and the picture generator compile
# up to KIVARRO_UNITY_BATCH_SIZE files as one translation unit, so the standard and SDL headers, most of what
# a first build compiles, are read once a batch instead of once a file. The ci preset builds the same
# batches as the play preset, so that two files of a batch sharing a helper's name fail there and not on a
# player's machine; the tests and tools, and every other preset, build file by file (a missing #include
# still fails in ci-sanitize).
option(KIVARRO_UNITY_BUILD "Compile the game's and the picture generator's files in batches" OFF)
set(KIVARRO_UNITY_BATCH_SIZE 16 CACHE STRING "Files in one batch of the unity build")

function(kivarro_unity_build target)
  if(KIVARRO_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KIVARRO_UNITY_BATCH_SIZE})
  endif()
endfunction()
