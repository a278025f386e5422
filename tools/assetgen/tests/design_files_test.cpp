// The hand-written level, read with the game's own reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>

#include "world/DesignFile.h"

namespace {

const std::filesystem::path kDesign = ASSETGEN_DESIGN_DIR;
const std::filesystem::path kGameDesign = std::filesystem::path(ASSETGEN_GAME_DIR) / "design";

// Reads the three level files afresh for each test. The setup values are, in order: world width
// and height, background columns and rows, background tile width and height, floor tile width and
// height.
class LevelDesign : public testing::Test {
protected:
    void SetUp() override {
        setup = readCsvFile(kDesign / "Level1_Setup.csv");
        background = readCsvFile(kDesign / "Level1_Background.csv");
        floor = readCsvFile(kDesign / "Level1_Floor.csv");
        // The accessors index up to setup[7] unchecked. A fatal failure here keeps the test body
        // from running, so a short file cannot lead to a read past the end.
        ASSERT_GE(setup.size(), 8u);
    }
    int worldWidth() const { return setup[0]; }
    int worldHeight() const { return setup[1]; }
    int columns() const { return setup[2]; }
    int rows() const { return setup[3]; }
    // The file holds no floor grid size, so it is derived: a world 6144 wide with 64-pixel tiles
    // has 96 columns.
    int floorColumns() const { return setup[0] / setup[6]; }
    int floorRows() const { return setup[1] / setup[7]; }

    std::vector<std::int32_t> setup, background, floor;
};

TEST_F(LevelDesign, SetupDescribesAWideLevelOfTheGamesTileSizes) {
    EXPECT_EQ(setup.size(), 8u);
    EXPECT_GE(worldWidth(), 6 * 1024);
    EXPECT_EQ(worldHeight(), 768);
    EXPECT_EQ(setup[4], 128);
    EXPECT_EQ(setup[5], 128);
    EXPECT_EQ(setup[6], 64);
    EXPECT_EQ(setup[7], 64);
    // The background covers the whole world, and the floor has no strip without tiles.
    EXPECT_GE(columns() * setup[4], worldWidth());
    EXPECT_GE(rows() * setup[5], worldHeight());
    // A remainder would be cut off by the division in floorColumns() and leave a strip at the
    // right edge uncovered.
    EXPECT_EQ(worldWidth() % 64, 0);
}

TEST_F(LevelDesign, BackgroundUsesAllFourPicturesAndNothingElse) {
    ASSERT_EQ(background.size(), static_cast<size_t>(columns() * rows()));
    std::set<int> used(background.begin(), background.end());
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(LevelDesign, MountainsStandInRowsOfMountains) {
    // A mountain tile beside a sky tile would cut the range off: each row is all sky or all mountains.
    for (int r = 0; r < rows(); ++r) {
        // Even and odd codes are the two kinds of tile. A row that mixes them collects both true
        // and false, giving a set of size 2.
        std::set<bool> kinds;
        for (int c = 0; c < columns(); ++c) kinds.insert(background[r * columns() + c] % 2 == 0);
        EXPECT_EQ(kinds.size(), 1u) << "row " << r;
    }
}

TEST_F(LevelDesign, FloorLiesUnderThePlayersFeetAndIsBlankAbove) {
    ASSERT_EQ(floor.size(), static_cast<size_t>(floorColumns() * floorRows()));
    // Whole-number division gives 714 / 64 = 11, the last of the 12 rows in a world 768 high. Rows
    // 0 to 10 must therefore be blank.
    const int feetRow = 714 / setup[7];
    std::set<int> surface;
    for (int r = 0; r < floorRows(); ++r)
        for (int c = 0; c < floorColumns(); ++c) {
            const int code = floor[r * floorColumns() + c];
            if (r < feetRow) {
                ASSERT_EQ(code, 6) << "row " << r << " column " << c;
            }
            if (r == feetRow) {
                ASSERT_TRUE(code == 4 || code == 5) << "column " << c;
                surface.insert(code);
            }
        }
    EXPECT_EQ(surface, (std::set<int>{4, 5}));  // both snow and ice
}

TEST_F(LevelDesign, BuildCopiesTheFilesIntoTheGameFolder) {
    for (const char* name : {"Level1_Setup.csv", "Level1_Background.csv", "Level1_Floor.csv"}) {
        SCOPED_TRACE(name);
        // Compares the values the reader returns, not the raw bytes of the files.
        EXPECT_EQ(readCsvFile(kGameDesign / name), readCsvFile(kDesign / name));
    }
}

}  // namespace
