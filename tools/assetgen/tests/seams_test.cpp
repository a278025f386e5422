// Tiles must join: neighbouring edge pixels of two tiles differ no more than neighbouring pixels inside one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "picture_file.h"

namespace {

const std::filesystem::path kTiles = std::filesystem::path(ASSETGEN_GAME_DIR) / "textures/world/tiles";

int difference(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Mean difference between column `ca` of a and column `cb` of b (or rows, when `rows`).
double edgeDifference(const BmpPicture& a, int ca, const BmpPicture& b, int cb, bool rows) {
    double sum = 0;
    const int n = rows ? a.width : a.height;
    for (int i = 0; i < n; ++i)
        sum += rows ? difference(a.at(i, ca), b.at(i, cb)) : difference(a.at(ca, i), b.at(cb, i));
    return sum / n;
}

TEST(TileSeams, BackgroundTilesJoinInEveryDirection) {
    const char* names[] = {"mountanBackground.bmp", "iceBackground.bmp", "mountanBackground2.bmp",
                           "iceBackground2.bmp"};
    BmpPicture all[4];
    for (int i = 0; i < 4; ++i) {
        all[i] = readBmp(kTiles / names[i]);
        ASSERT_EQ(all[i].error, "") << names[i];
    }
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(std::string(names[a]) + " | " + names[b]);
            const bool bothMountains = a % 2 == 0 && b % 2 == 0;
            const bool bothSky = a % 2 == 1 && b % 2 == 1;
            // Side by side: mountains with mountains, sky with sky.
            if (bothMountains || bothSky) {
                EXPECT_LT(edgeDifference(all[a], 127, all[b], 0, false), 30.0);
            }
            // One above the other: any tile over any other, through the shared sky colour.
            EXPECT_LT(edgeDifference(all[a], 127, all[b], 0, true), 30.0);
        }
}

TEST(TileSeams, FloorSurfaceIsAtTheSameRowAtBothEdges) {
    for (const char* name : {"snow.bmp", "ice.bmp"}) {
        SCOPED_TRACE(name);
        const BmpPicture t = readBmp(kTiles / name);
        ASSERT_EQ(t.error, "");
        for (int x : {0, 1, 62, 63}) {
            EXPECT_TRUE(t.keyed(x, 9));
            EXPECT_FALSE(t.keyed(x, 10));
        }
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 64; ++x) ASSERT_TRUE(t.keyed(x, y)) << x << "," << y;
        for (int y = 12; y < 64; ++y)
            for (int x = 0; x < 64; ++x) ASSERT_FALSE(t.keyed(x, y)) << x << "," << y;
    }
    const BmpPicture snow = readBmp(kTiles / "snow.bmp");
    const BmpPicture ice = readBmp(kTiles / "ice.bmp");
    EXPECT_LT(edgeDifference(snow, 63, snow, 0, false), 60.0);
    EXPECT_LT(edgeDifference(ice, 63, ice, 0, false), 60.0);
}

TEST(TileSeams, BlankTileIsEntirelySeeThrough) {
    const BmpPicture blank = readBmp(kTiles / "blank.bmp");
    ASSERT_EQ(blank.error, "");
    EXPECT_EQ(blank.keyCount(), 64 * 64);
}

}  // namespace
