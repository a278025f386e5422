// kivarro-random-play SEED PASSES: writes a replay script of random play to standard output, for long runs.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "RandomPlay.h"
#include "ReplayScript.h"

namespace {
// The whole text must be a number that fits 32 bits: "12a" stops before the end and "4294967296"
// overflows, so both fail.
bool parse(const char* text, std::uint32_t& value) {
    const char* end = text + std::strlen(text);
    auto [stop, error] = std::from_chars(text, end, value);
    return error == std::errc() && stop == end;
}
}  // namespace

int main(int argc, char** argv) {
    std::uint32_t seed = 0;
    std::uint32_t passes = 0;
    // The count is tested first, so argv is read only when both arguments exist. Seed 0 is
    // allowed, 0 passes are not.
    if (argc != 3 || !parse(argv[1], seed) || !parse(argv[2], passes) || passes == 0 ||
        passes > replay::maxPass) {
        std::fprintf(stderr, "usage: kivarro-random-play SEED PASSES   (PASSES 1 ... %u)\n",
                     static_cast<unsigned>(replay::maxPass));
        return 2;
    }
    const std::string script = replay::randomPlayScript(seed, passes);
    std::fwrite(script.data(), 1, script.size(), stdout);
    // The stream remembers a failed write, so fwrite's own result need not be checked.
    return std::ferror(stdout) ? 1 : 0;
}
