// What a frame's opaque copies leave uncovered: for a table of covers, every pixel of the frame is either
// under a copy or in exactly one of the rectangles to clear, never both and never twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/frame_cover.h"

namespace {

constexpr int width = 64, height = 48;

struct Case {
    std::string name;
    std::vector<SDL_Rect> covered;
};

TEST(FrameCover, ClearsExactlyWhatNoCopyCoversOnce) {
    const std::vector<Case> cases = {
        {"nothing drawn", {}},
        {"the whole frame", {{0, 0, width, height}}},
        {"one copy inside", {{10, 5, 20, 7}}},
        {"side by side, meeting", {{0, 0, 16, 48}, {16, 0, 16, 48}}},
        {"overlapping", {{5, 5, 20, 20}, {15, 10, 20, 20}}},
        {"one inside another", {{4, 4, 40, 30}, {10, 10, 5, 5}}},
        {"an L with its corner open", {{0, 0, 10, 30}, {0, 20, 40, 10}}},
        {"tiles off the grid", {{3, 3, 16, 16}, {19, 3, 16, 16}, {3, 19, 16, 16}, {19, 19, 16, 16}}},
        {"at the right and bottom edges", {{48, 0, 16, 48}, {0, 40, 64, 8}}},
        {"taller than the bands it spans", {{0, 0, 8, 48}, {8, 10, 8, 5}, {16, 12, 8, 30}}},
        {"the same rectangle twice", {{7, 7, 9, 9}, {7, 7, 9, 9}}},
    };
    compat::detail::FrameCover cover;  // one for all cases, as a target keeps it from frame to frame
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cover.reset();
        std::vector<int> under(width * height, 0);
        for (const SDL_Rect& r : c.covered) {
            cover.add(r);
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) under[y * width + x] = 1;
        }
        std::vector<int> cleared(width * height, 0);
        for (const SDL_Rect& gap : cover.uncovered(width, height)) {
            ASSERT_GT(gap.w, 0);
            ASSERT_GT(gap.h, 0);
            ASSERT_GE(gap.x, 0);
            ASSERT_GE(gap.y, 0);
            ASSERT_LE(gap.x + gap.w, width);
            ASSERT_LE(gap.y + gap.h, height);
            for (int y = gap.y; y < gap.y + gap.h; ++y)
                for (int x = gap.x; x < gap.x + gap.w; ++x) ++cleared[y * width + x];
        }
        int wrong = 0;
        for (int i = 0; i < width * height; ++i) wrong += cleared[i] != (under[i] ? 0 : 1);
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
