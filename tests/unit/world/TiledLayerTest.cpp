/*
 * Checks which tiles of a grid end up on the render list for a given viewport, and where on the
 * screen they land. Each tile carries its own index as texture id, so an item reveals its cell:
 * row * columns + column. The cases cover scrolling, views beyond the grid, and grids that cannot
 * be drawn.
 */
#include <gtest/gtest.h>

#include "graphics/RenderList.h"
#include "world/TiledLayer.h"
#include "world/Viewport.h"

namespace {

// A grid whose tile ids are their own indexes, so every item tells which cell it came from.
TiledLayer numberedLayer(int columns, int rows, int tileSize) {
    TiledLayer layer(columns, rows, tileSize, tileSize, 2, false);
    // Tiles are added row by row, so in a grid 40 wide, id 40 is the first tile of row 1.
    for (int i = 0; i < columns * rows; ++i) layer.addTile(Tile{i, false});
    return layer;
}

Viewport viewportAt(int x, int y) {
    return Viewport{x, y, 1024, 767, 0, 0};
}

}  // namespace

TEST(TiledLayer, AViewportAtTheOriginTakesSeventeenColumnsAndTwelveRows) {
    const TiledLayer layer = numberedLayer(40, 20, 64);
    RenderList list(1000);
    layer.addToRenderList(list, viewportAt(0, 0));

    // The right edge at 1024 / 64 falls in column 16 and the bottom edge at 767 / 64 in row 11;
    // both count, giving 17 columns and 12 rows.
    ASSERT_EQ(list.size(), 17 * 12);
    const RenderItem& first = list.at(0);
    EXPECT_EQ(first.textureId, 0);
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.y, 0);
    EXPECT_EQ(first.z, 2);
    EXPECT_EQ(first.alpha, 255);
    EXPECT_EQ(first.width, 64);
    EXPECT_EQ(first.height, 64);
    // Rows outside, columns inside: the second item is column 1 of row 0.
    EXPECT_EQ(list.at(1).textureId, 1);
    const RenderItem& last = list.at(list.size() - 1);
    EXPECT_EQ(last.x, 1024);
    EXPECT_EQ(last.y, 704);
    EXPECT_EQ(last.textureId, 11 * 40 + 16);
}

TEST(TiledLayer, CullingFollowsTheScrollPosition) {
    struct Case {
        const char* name;
        int columns, rows, x, y;
        int items, firstId, firstX, firstY;
    };
    // The first cell comes from the scroll position: 100 / 64 is column 1, drawn at 64 - 100 =
    // -36. The last comes from the far edge: scrolled down 70, it is at 837, which is row 13. With
    // a scroll of -125 the right edge is at 899, so columns 0 to 14 remain.
    const Case cases[] = {
        {"scrolled to 100 starts at column 1 at -36", 40, 20, 100, 0, 17 * 12, 1, -36, 0},
        {"scrolled down 70 takes rows 1 to 13, the first at -6", 40, 20, 0, 70, 17 * 13, 40, 0, -6},
        {"a negative scroll starts at column 0", 40, 20, -10, 0, 16 * 12, 0, 10, 0},
        // A world narrower than the viewport puts the view at -125: column -1 would be read without the
        // clamp.
        {"a scroll past a whole column to the left starts at column 0", 40, 20, -125, 0, 15 * 12, 0, 125, 0},
        {"a layer narrower than the viewport draws only its columns", 5, 3, 0, 0, 5 * 3, 0, 0, 0},
        {"a viewport wholly past the last column draws nothing", 10, 20, 2000, 0, 0, 0, 0, 0},
        {"a viewport wholly below the last row draws nothing", 40, 5, 0, 400, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TiledLayer layer = numberedLayer(c.columns, c.rows, 64);
        RenderList list(1000);
        layer.addToRenderList(list, viewportAt(c.x, c.y));
        ASSERT_EQ(list.size(), c.items);
        // An empty list has no first item to compare.
        if (c.items == 0) continue;
        EXPECT_EQ(list.at(0).textureId, c.firstId);
        EXPECT_EQ(list.at(0).x, c.firstX);
        EXPECT_EQ(list.at(0).y, c.firstY);
    }
}

TEST(TiledLayer, AnIncompleteOrDegenerateGridDrawsNothing) {
    // One tile in a grid that needs 16.
    TiledLayer shortGrid(4, 4, 64, 64, 0, true);
    shortGrid.addTile(Tile{4, true});
    TiledLayer zeroWidth(4, 4, 0, 64, 0, true);
    // All 16 tiles are present, so only the zero width can keep this layer from drawing.
    for (int i = 0; i < 16; ++i) zeroWidth.addTile(Tile{});
    RenderList list(1000);
    shortGrid.addToRenderList(list, viewportAt(0, 0));
    zeroWidth.addToRenderList(list, viewportAt(0, 0));
    EXPECT_EQ(list.size(), 0);
}
