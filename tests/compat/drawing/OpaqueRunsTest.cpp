// A see-through picture's rows as runs of pixels that are not transparent, from edge to edge.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drawing/opaque_runs.h"
#include "picture_bmp.h"
#include "support/PaintedPicture.h"

namespace {

using compat::detail::OpaqueRuns;
using compat::detail::paintedSurface;
using compat::detail::SurfacePtr;

// Paints rows of text as pixels and checks the runs found in each row. A run is a first column and
// an end one past its last, so "..##.###" gives 2 to 4 and 5 to 8. Transparent pixels are white
// with zero alpha, so colour alone must not count as drawn.
TEST(OpaqueRuns, EachRowsRunsFromEdgeToEdge) {
    // '#' opaque, '.' transparent; each row with the runs it must give.
    const std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> rows = {
        {"........", {}},
        {"########", {{0, 8}}},
        {"#......#", {{0, 1}, {7, 8}}},
        {"..##.###", {{2, 4}, {5, 8}}},
        {".#.#.#..", {{1, 2}, {3, 4}, {5, 6}}},
    };
    const SurfacePtr pixels = paintedSurface(8, static_cast<int>(rows.size()), [&](int x, int y) {
        return rows[static_cast<std::size_t>(y)].first[static_cast<std::size_t>(x)] == '#' ? 0xFF123456u
                                                                                           : 0x00FFFFFFu;
    });
    ASSERT_NE(pixels, nullptr);
    const OpaqueRuns runs = OpaqueRuns::of(*pixels);
    // One start more than there are rows, because row y's runs lie between starts y and y + 1. A
    // row without runs has two equal starts.
    ASSERT_EQ(runs.rowStarts.size(), rows.size() + 1);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::vector<std::pair<int, int>> found;
        for (auto at = runs.rowStarts[y]; at < runs.rowStarts[y + 1]; ++at)
            found.emplace_back(runs.runs[at].first, runs.runs[at].end);
        EXPECT_EQ(found, rows[y].second) << "row " << rows[y].first;
    }
}

}  // namespace
