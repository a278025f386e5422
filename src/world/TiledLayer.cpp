/*
 * Draws the part of a tile grid that the viewport reaches. Pixel edges become column and row
 * ranges, clamped to the grid, and each tile in them is queued at its position relative to the
 * viewport.
 */
#include "world/TiledLayer.h"

#include "graphics/RenderList.h"
#include "world/Viewport.h"

TiledLayer::TiledLayer(std::int32_t columns, std::int32_t rows, std::int32_t tileWidth,
                       std::int32_t tileHeight, std::int32_t z, bool collidableTiles)
    : collidableTiles(collidableTiles),
      columns(columns),
      rows(rows),
      tileWidth(tileWidth),
      tileHeight(tileHeight),
      z(z) {}

void TiledLayer::addToRenderList(RenderList& list, const Viewport& viewport) const {
    // Level loading builds only complete grids of positive tile sizes; anything else draws nothing.
    if (tileWidth <= 0 || tileHeight <= 0 || columns <= 0 || rows <= 0) return;
    // Multiplied as size_t so the product does not overflow 32 bits; the check keeps every index
    // below within tiles.
    if (tiles.size() < static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) return;

    std::int32_t firstColumn = viewport.x / tileWidth;
    if (firstColumn < 0) firstColumn = 0;
    // With 64-pixel tiles, x 100 and width 1024, columns 100 / 64 = 1 to 1124 / 64 = 17 are drawn.
    // A viewport wholly past the grid leaves first above last, so the loops do nothing.
    std::int32_t lastColumn = (viewport.x + viewport.width) / tileWidth;
    if (lastColumn >= columns) lastColumn = columns - 1;
    std::int32_t firstRow = viewport.y / tileHeight;
    if (firstRow < 0) firstRow = 0;
    std::int32_t lastRow = (viewport.y + viewport.height) / tileHeight;
    if (lastRow >= rows) lastRow = rows - 1;

    for (std::int32_t row = firstRow; row <= lastRow; ++row) {
        for (std::int32_t column = firstColumn; column <= lastColumn; ++column) {
            const Tile& tile = tiles[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                                     static_cast<std::size_t>(column)];
            // Column 1 at x 100 lands at 64 - 100 = -36, partly off the left edge.
            list.addRenderItem(tile.textureId, column * tileWidth - viewport.x, row * tileHeight - viewport.y,
                               z, 255, tileWidth, tileHeight);
        }
    }
}
