#pragma once

#include "canvas.h"

namespace assetgen {

// Floor tiles, 64 x 64. Their surface lies at kFloorSurfaceRow, under the player character's feet
// (the floor row starts at y 704 and the feet are at 714); the rows above it are see-through.
constexpr int kFloorTileSize = 64;
constexpr int kFloorSurfaceRow = 10;

Canvas drawSnowTile();
Canvas drawIceTile();
Canvas drawBlankTile();

}  // namespace assetgen
