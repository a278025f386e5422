// The libFuzzer entry of one target, chosen by the build.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KIVARRO_FUZZ_TARGET(data, size);
    return 0;
}
