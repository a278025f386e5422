// A see-through picture's rows as runs of pixels that are not transparent, from edge to edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "opaque_runs.h"
#include "picture_bmp.h"

namespace {

using compat::detail::OpaqueRuns;
using compat::detail::SurfacePtr;

// Paints text patterns into a surface eight pixels wide, has OpaqueRuns::of scan it, and turns
// each row's slice of the shared run list back into pairs to compare. A run's end is one past its
// last pixel: "..##.###" gives {2, 4} and {5, 8}, where 8 is the row's edge.
TEST(OpaqueRuns, EachRowsRunsFromEdgeToEdge) {
    // '#' opaque, '.' transparent; each row with the runs it must give.
    const std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> rows = {
        {"........", {}},
        {"########", {{0, 8}}},
        {"#......#", {{0, 1}, {7, 8}}},
        {"..##.###", {{2, 4}, {5, 8}}},
        {".#.#.#..", {{1, 2}, {3, 4}, {5, 6}}},
    };
    SurfacePtr pixels(
        SDL_CreateRGBSurfaceWithFormat(0, 8, static_cast<int>(rows.size()), 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(pixels, nullptr);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(pixels->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * pixels->pitch);
        // Transparent pixels are white with zero alpha, so a scan that went by colour would find
        // runs in them.
        for (int x = 0; x < 8; ++x)
            row[x] = rows[y].first[static_cast<std::size_t>(x)] == '#' ? 0xFF123456u : 0x00FFFFFFu;
    }
    const OpaqueRuns runs = OpaqueRuns::of(*pixels);
    // One entry more than there are rows, because row y's runs end where row y + 1's start; an
    // empty row has two equal entries.
    ASSERT_EQ(runs.rowStarts.size(), rows.size() + 1);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::vector<std::pair<int, int>> found;
        for (auto at = runs.rowStarts[y]; at < runs.rowStarts[y + 1]; ++at)
            found.emplace_back(runs.runs[at].first, runs.runs[at].end);
        EXPECT_EQ(found, rows[y].second) << "row " << rows[y].first;
    }
}

}  // namespace
