#pragma once

#include <cstdint>
#include <vector>

#include "world/WorldLayer.h"

// One cell of a tile grid.
struct Tile {
    std::int32_t textureId = 0;  // world texture id
    bool collidable = false;     // snow and ice floor tiles; stored only
};

// A grid of equally sized tiles, drawn culled to the viewport.
class TiledLayer : public WorldLayer {
public:
    TiledLayer(std::int32_t columns, std::int32_t rows, std::int32_t tileWidth, std::int32_t tileHeight,
               std::int32_t z, bool collidableTiles);

    void addTile(Tile tile) { tiles.push_back(tile); }
    // Adds the tiles the viewport touches, both edges included.
    void addToRenderList(RenderList& list, const Viewport& viewport) const override;

    bool collidableTiles;
    std::vector<Tile> tiles;  // row-major: column c of row r at r * columns + c
    std::int32_t columns;
    std::int32_t rows;
    std::int32_t tileWidth;
    std::int32_t tileHeight;
    std::int32_t z;
};
