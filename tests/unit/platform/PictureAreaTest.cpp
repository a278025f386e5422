#include <gtest/gtest.h>

#include "platform/PictureArea.h"

namespace {

struct AreaCase {
    LONG width, height;
    RECT expected;
};

class PictureAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PictureAreaTest, IsTheLargestCentredFourByThreeRectangle) {
    const AreaCase c = GetParam();
    const RECT area = pictureArea(c.width, c.height);
    EXPECT_EQ(area.left, c.expected.left);
    EXPECT_EQ(area.top, c.expected.top);
    EXPECT_EQ(area.right, c.expected.right);
    EXPECT_EQ(area.bottom, c.expected.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    ClientAreas, PictureAreaTest,
    ::testing::Values(AreaCase{1024, 768, {0, 0, 1024, 768}},      // exactly the game screen
                      AreaCase{2048, 1536, {0, 0, 2048, 1536}},    // 4 : 3 at any size
                      AreaCase{1920, 1080, {240, 0, 1680, 1080}},  // 16 : 9: bars left and right
                      AreaCase{1366, 768, {171, 0, 1195, 768}},    // odd margin: one pixel more right
                      AreaCase{1024, 1024, {0, 128, 1024, 896}},   // taller: bars above and below
                      AreaCase{900, 560, {76, 0, 823, 560}},       // 746.67 wide rounds to 747
                      AreaCase{1, 1, {0, 0, 1, 1}},                // rounding never leaves it empty
                      AreaCase{0, 0, {0, 0, 0, 0}},                // minimised
                      AreaCase{-5, 10, {0, 5, 0, 5}}));            // nonsense stays empty

}  // namespace
