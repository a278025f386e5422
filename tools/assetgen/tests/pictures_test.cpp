// The pictures in the built game folder: every path, its size, its format and where it is see-through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "catalogue.h"
#include "expected_paths.h"
#include "picture_file.h"

namespace {

const std::filesystem::path kGameDir = ASSETGEN_GAME_DIR;

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The smallest size the game needs of a picture; `exact` when it must be just that size.
struct SizeRule {
    int width, height;
    bool exact;
};

// The first match wins, so narrow rules stand before wide ones: option_line before the other
// buttons, and Background before the other tiles, which would otherwise be held to 64 x 64. A new
// path that matches nothing falls through to the snowBall rule.
SizeRule sizeRuleFor(const std::string& path) {
    if (startsWith(path, "textures/gui/overlays/")) return {1024, 768, true};
    if (startsWith(path, "textures/gui/buttons/option_line")) return {560, 48, true};
    if (startsWith(path, "textures/gui/buttons/")) return {200, 100, true};
    if (startsWith(path, "textures/gui/cursor/")) return {32, 32, true};
    if (startsWith(path, "textures/world/sprites/zero/")) return {64, 64, true};
    if (path.find("Background") != std::string::npos) return {128, 128, true};
    if (startsWith(path, "textures/world/tiles/")) return {64, 64, true};
    if (path.ends_with("bigSnowBall.bmp")) return {64, 64, false};
    return {128, 128, false};  // snowBall.bmp
}

TEST(PicturePaths, GeneratorWritesExactlyTheGamesPictures) {
    const std::vector<std::string> expected = expectedPicturePaths();
    ASSERT_EQ(expected.size(), 86u);
    // A set drops duplicates, so equal sizes prove that no path is listed twice.
    EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), expected.size());
    // Compares vectors, so the generator's catalogue must keep the same order as the expected
    // list, not just the same paths.
    EXPECT_EQ(assetgen::picturePaths(), expected);
}

TEST(BuiltPictures, EveryPathIsAnUncompressed24BitBmpOfTheRightSize) {
    for (const std::string& path : expectedPicturePaths()) {
        SCOPED_TRACE(path);
        const BmpPicture picture = readBmp(kGameDir / path);
        // A file that is not a valid picture ends the whole test here, while a wrong size below is
        // only recorded and the loop goes on. The trace names the path in either case.
        ASSERT_EQ(picture.error, "");
        const SizeRule rule = sizeRuleFor(path);
        if (rule.exact) {
            EXPECT_EQ(picture.width, rule.width);
            EXPECT_EQ(picture.height, rule.height);
        } else {
            EXPECT_GE(picture.width, rule.width);
            EXPECT_GE(picture.height, rule.height);
        }
    }
}

TEST(BuiltPictures, OpaquePicturesNeverUseTheKeyColour) {
    for (const std::string& path : expectedPicturePaths()) {
        // Only overlays and backgrounds are meant to be opaque. A single pixel that happened to
        // equal the key colour would count as see-through, so none is allowed.
        if (!startsWith(path, "textures/gui/overlays/") && path.find("Background") == std::string::npos)
            continue;
        SCOPED_TRACE(path);
        EXPECT_EQ(readBmp(kGameDir / path).keyCount(), 0);
    }
}

// The plate lies in the upper 64 rows: a button at y 700 shows whole on the 768 rows of the screen, and
// buttons stacked 100 apart have a gap between them.
TEST(BuiltPictures, ButtonsAreAPlateInTheUpper64RowsAndSeeThroughBelow) {
    for (const std::string& path : expectedPicturePaths()) {
        // The option lines are only 48 rows high, so the pixel loops below would read past their
        // end.
        if (!startsWith(path, "textures/gui/buttons/") || path.find("option_line") != std::string::npos)
            continue;
        SCOPED_TRACE(path);
        const BmpPicture b = readBmp(kGameDir / path);
        ASSERT_EQ(b.error, "");
        EXPECT_TRUE(b.keyed(0, 0) && b.keyed(199, 0));
        // Checks the plate's inner area, columns 14 to 185 and rows 16 to 51. The band around it
        // is left unchecked down to row 63, which leaves room for the shape of the plate's edge.
        for (int y = 16; y < 52; ++y)
            for (int x = 14; x < 186; ++x) ASSERT_FALSE(b.keyed(x, y)) << x << "," << y;
        // These 36 keyed rows make the gap between stacked buttons, and a plate at y 700 ends at
        // 764, above the screen's 768.
        for (int y = 64; y < 100; ++y)
            for (int x = 0; x < 200; ++x) ASSERT_TRUE(b.keyed(x, y)) << x << "," << y;
    }
}

TEST(BuiltPictures, SpritesAndCursorsHaveSeeThroughSurroundings) {
    for (const std::string& path : expectedPicturePaths()) {
        const bool sprite = startsWith(path, "textures/world/sprites/") ||
                            startsWith(path, "textures/gui/cursor/") ||
                            startsWith(path, "textures/world/particles/");
        if (!sprite) continue;
        SCOPED_TRACE(path);
        const BmpPicture p = readBmp(kGameDir / path);
        ASSERT_EQ(p.error, "");
        const int keyed = p.keyCount();
        const int total = p.width * p.height;
        // More than a quarter must be see-through, yet not everything: a 32 x 32 cursor needs over
        // 256 keyed pixels out of 1024 and at least one drawn.
        EXPECT_GT(keyed, total / 4);
        EXPECT_LT(keyed, total);
        // Particles are left out of the corner check. For the others only the top-right and
        // bottom-left corners are tested, since a cursor's blade starts in the top-left one.
        if (!startsWith(path, "textures/world/particles/")) {
            EXPECT_TRUE(p.keyed(p.width - 1, 0) && p.keyed(0, p.height - 1));
        }
    }
}

TEST(BuiltPictures, CursorTipIsTheTopLeftPixel) {
    for (const char* path :
         {"textures/gui/cursor/sword_cursor.bmp", "textures/gui/cursor/red_sword_cursor.bmp"}) {
        SCOPED_TRACE(path);
        const BmpPicture c = readBmp(kGameDir / path);
        ASSERT_EQ(c.error, "");
        EXPECT_FALSE(c.keyed(0, 0));
        EXPECT_FALSE(c.keyed(4, 4));  // the blade runs down the diagonal
        // The top-right corner lies off the diagonal, so a cursor filled edge to edge fails here.
        EXPECT_TRUE(c.keyed(31, 0));
    }
}

TEST(BuiltPictures, LeftFramesMirrorRightFrames) {
    const std::string zero = "textures/world/sprites/zero/zero_";
    // A sample of the right and left series: 3 with 5, 0 with 4, 2 with 9 and 1 with 7, each with
    // at least its first and last frame.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"3_0", "5_0"}, {"3_1", "5_1"}, {"0_2", "4_2"}, {"0_9", "4_9"}, {"0_15", "4_15"},
        {"2_0", "9_0"}, {"2_4", "9_4"}, {"1_0", "7_0"}, {"1_2", "7_2"}};
    for (const auto& [right, left] : pairs) {
        SCOPED_TRACE(right);
        const BmpPicture r = readBmp(kGameDir / (zero + right + ".bmp"));
        const BmpPicture l = readBmp(kGameDir / (zero + left + ".bmp"));
        ASSERT_TRUE(r.error.empty() && l.error.empty());
        // Column x on the right-facing side must equal column 63 - x on the other, so 0 pairs with
        // 63. The first differing pixel ends the test.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) ASSERT_EQ(r.at(x, y), l.at(63 - x, y)) << x << "," << y;
    }
}

TEST(BuiltPictures, FramesOfAnAnimationDiffer) {
    const std::string zero = "textures/world/sprites/zero/zero_";
    const std::vector<std::string> animations[] = {{"3_0", "3_1"},
                                                   {"0_2", "0_3", "0_4", "0_5", "0_6", "0_7", "0_8", "0_9",
                                                    "0_10", "0_11", "0_12", "0_13", "0_14", "0_15"},
                                                   {"2_0", "2_1", "2_2", "2_3", "2_4"},
                                                   {"1_0", "1_1", "1_2"}};
    for (const auto& frames : animations)
        for (size_t i = 1; i < frames.size(); ++i) {
            SCOPED_TRACE(frames[i]);
            EXPECT_NE(readBmp(kGameDir / (zero + frames[i - 1] + ".bmp")).pixels,
                      readBmp(kGameDir / (zero + frames[i] + ".bmp")).pixels);
        }
}

// The player character stands with its feet on row 63 of its frame (y 714 in the world).
TEST(BuiltPictures, StandingAndRunningFeetReachTheFloor) {
    const std::string zero = "textures/world/sprites/zero/zero_";
    for (const char* frame : {"3_0", "3_1", "0_2", "0_5", "0_8", "2_0", "2_4"}) {
        SCOPED_TRACE(frame);
        const BmpPicture p = readBmp(kGameDir / (zero + frame + ".bmp"));
        ASSERT_EQ(p.error, "");
        // Rows are scanned from the top, so the last assignment is the lowest drawn row. An empty
        // frame leaves -1 and fails.
        int lowest = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (!p.keyed(x, y)) lowest = y;
        // Rows 60 to 63 all pass, so a pose may end up to three rows above the bottom of its
        // frame.
        EXPECT_GE(lowest, 60);
    }
}

// Snowballs: the rolling kind touches the floor surface 128 rows below its box top (y 586 + 128 = 714).
TEST(BuiltPictures, RollingSnowballSitsOnTheFloor) {
    const BmpPicture ball = readBmp(kGameDir / "textures/world/particles/bigSnowBall.bmp");
    ASSERT_EQ(ball.error, "");
    // The size rule accepts any height from 64 up, but the row numbers below hold only for a
    // picture exactly 128 high.
    ASSERT_EQ(ball.height, 128);
    int top = -1, bottom = -1;
    for (int y = 0; y < ball.height; ++y)
        for (int x = 0; x < ball.width; ++x)
            if (!ball.keyed(x, y)) {
                // `top` keeps the first row with a drawn pixel and `bottom` is overwritten until
                // the last. With nothing drawn both stay -1 and the checks fail.
                if (top < 0) top = y;
                bottom = y;
            }
    EXPECT_GE(top, 64);  // the box's own rows hold nothing: the ball is drawn below them, on the snow
    // Allows at most two empty rows, 126 and 127, between the ball and the floor surface.
    EXPECT_GE(bottom, 125);
}

}  // namespace
