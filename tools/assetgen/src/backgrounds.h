#pragma once

#include "canvas.h"

namespace assetgen {

// Background tiles, 128 x 128. All four have the same sky colour along their edges, so the designer can put
// any of them next to any other: the ice tiles are the clear frosty sky, the mountain tiles a range of
// peaks rising out of the valley mist.
constexpr int kBackgroundTileSize = 128;

Canvas drawMountainTile();   // mountanBackground: two sharp peaks
Canvas drawMountainTile2();  // mountanBackground2: one broad massif
Canvas drawIceSkyTile();     // iceBackground: stars
Canvas drawIceSkyTile2();    // iceBackground2: stars and glinting ice crystals

}  // namespace assetgen
