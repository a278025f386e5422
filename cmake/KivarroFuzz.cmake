# The fuzz build: clang with libFuzzer, address and undefined-behaviour sanitizers over the whole tree, so
# that the readers are instrumented where they live. Without libFuzzer the fuzz tests report SKIP.
option(KIVARRO_FUZZ "Build the libFuzzer targets (needs clang) and run each as a test" OFF)
set(KIVARRO_FUZZ_AVAILABLE OFF)
if(KIVARRO_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
  set(CMAKE_REQUIRED_LINK_OPTIONS "-fsanitize=fuzzer")
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
    KIVARRO_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(KIVARRO_HAVE_LIBFUZZER)
    set(KIVARRO_FUZZ_AVAILABLE ON)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  else()
    message(WARNING "No libFuzzer with this compiler (clang and its runtime libraries are needed): "
                    "the fuzz tests will report SKIP")
  endif()
endif()
