/*
 * Scans a picture row by row and gathers the stretches of pixels with nonzero alpha into one list,
 * indexed by row.
 */
#include "drawing/opaque_runs.h"

namespace compat::detail {

OpaqueRuns OpaqueRuns::of(const SDL_Surface& pixels) {
    OpaqueRuns found;
    found.rowStarts.reserve(static_cast<std::size_t>(pixels.h) + 1);
    for (int y = 0; y < pixels.h; ++y) {
        found.rowStarts.push_back(static_cast<std::uint32_t>(found.runs.size()));
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const unsigned char*>(pixels.pixels) + std::ptrdiff_t{y} * pixels.pitch);
        for (int x = 0; x < pixels.w;) {
            while (x < pixels.w && (row[x] >> 24) == 0) ++x;
            const int first = x;
            while (x < pixels.w && (row[x] >> 24) != 0) ++x;
            // Transparent pixels at the row's end leave `first` at the width, which would make an
            // empty run.
            if (x > first) found.runs.push_back(Run{first, x});
        }
    }
    // This closing entry gives the last row an end too.
    found.rowStarts.push_back(static_cast<std::uint32_t>(found.runs.size()));
    return found;
}

}  // namespace compat::detail
