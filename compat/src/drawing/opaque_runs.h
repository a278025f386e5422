// The opaque runs of each row of a picture whose alpha is 0 or 255 only: drawing it scaled then copies runs
// instead of testing every pixel.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace compat::detail {

struct OpaqueRuns {
    struct Run {
        int first = 0;  // the run's columns are [first, end)
        int end = 0;
    };
    // Row y's runs are runs[rowStarts[y]] to runs[rowStarts[y + 1]], left to right.
    std::vector<std::uint32_t> rowStarts;
    std::vector<Run> runs;

    // The runs of a 32-bit ARGB picture's pixels whose alpha is not 0.
    static OpaqueRuns of(const SDL_Surface& pixels);
};

}  // namespace compat::detail
