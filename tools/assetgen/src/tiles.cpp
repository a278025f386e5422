/*
 * Paints the floor tiles pixel by pixel, colouring each by its depth below the surface, with
 * noise, then surface rims and sparkles on top. Snow has a drifting surface and ice a flat one,
 * but both meet their neighbours at kFloorSurfaceRow, so tiles can stand side by side in any
 * order.
 */
#include "tiles.h"

#include <cmath>

#include "angles.h"
#include "noise.h"
#include "palette.h"
#include "scenery.h"

namespace assetgen {
namespace {

// Height of the surface above kFloorSurfaceRow: drifts inside the tile, exactly 0 at both edges.
float snowDrift(float x) {
    // Squaring the sine, or multiplying it by the second one, makes the slope zero at the edges as
    // well as the height, so neighbouring drifts join without a kink.
    const float s = std::sin(kPi * x / kFloorTileSize);
    return 1.6f * s * s + 0.9f * std::sin(2 * kPi * x / kFloorTileSize) * s;
}

}  // namespace

Canvas drawSnowTile() {
    Canvas tile(kFloorTileSize, kFloorTileSize);
    for (int x = 0; x < kFloorTileSize; ++x) {
        // Rows count downwards, so a higher drift means a smaller row. Pixels whose centre lies
        // above it are skipped and keep the new canvas's value.
        const float surface = kFloorSurfaceRow - snowDrift(x + 0.5f);
        for (int y = 0; y < kFloorTileSize; ++y) {
            const float depth = y + 0.5f - surface;
            if (depth < 0) continue;
            const float n = tileFractal(x, y, 16, 4, 3, 11);
            Rgba c = mix(palette::kSnow, palette::kSnowMid, std::min(1.0f, depth / 26.0f) * 0.9f + 0.25f * n);
            // This second blend starts where the first has run its course: at depth 46 its weight
            // is 20 / 40 = 0.5, plus noise.
            c = mix(c, palette::kSnowDeep, std::max(0.0f, (depth - 26) / 40.0f) + 0.15f * n);
            // Wind-blown ripples across the snow.
            const float ripple = std::sin((x * 0.2f + y * 0.55f) + 6 * tileNoise(x, y, 8, 8, 5));
            if (depth > 5 && ripple > 0.85f) c = shade(c, 0.94f);
            if (depth < 1.5f) c = mix(c, {255, 255, 255, 255}, 0.8f);
            if (depth >= 1.5f && depth < 3) c = mix(c, palette::kSnowMid, 0.2f);
            tile.set(x, y, c);
        }
    }
    // Glints start at column 3 and row 14, below the rim; numbers 0, 3 and 6 also get a sparkle.
    for (int i = 0; i < 7; ++i) {
        const int x = 3 + static_cast<int>(hash01(i, 0, 23) * 58);
        const int y = kFloorSurfaceRow + 4 + static_cast<int>(hash01(i, 1, 23) * 46);
        tile.set(x, y, {255, 255, 255, 255});
        if (i % 3 == 0) drawSparkle(tile, x + 0.5f, y + 0.5f, 1.6f, {255, 255, 255, 255});
    }
    return tile;
}

Canvas drawIceTile() {
    Canvas tile(kFloorTileSize, kFloorTileSize);
    for (int x = 0; x < kFloorTileSize; ++x)
        for (int y = kFloorSurfaceRow; y < kFloorTileSize; ++y) {
            const float depth = static_cast<float>(y - kFloorSurfaceRow);
            const float n = tileFractal(x, y, 16, 4, 3, 31);
            Rgba c = mix(palette::kIce, palette::kIceDeep, std::min(1.0f, depth / 50.0f) * 0.8f + 0.2f * n);
            // Light caught in the ice: diagonal bands that wrap at the tile edges.
            const float band = std::sin(2 * kPi * (x + y * 0.5f) / 32.0f);
            if (band > 0.8f && depth > 4) c = mix(c, palette::kIceLight, 0.35f);
            // Frost on the surface, a white rim that meets the snow tile's rim.
            if (depth < 2)
                c = mix(palette::kIceLight, {255, 255, 255, 255}, 0.6f);
            else if (depth < 4)
                c = mix(c, palette::kIceLight, 0.6f);
            tile.set(x, y, c);
        }
    // A few cracks inside the block, away from the edges.
    Painter p(tile);
    const Rgba crack = mix(palette::kIceLight, palette::kIce, 0.3f);
    // The first three strokes share the point (22, 38), forming one forked crack; the fourth
    // stands alone.
    p.capsule(14, 26, 22, 38, 0.5f, 0.4f, flat(crack));
    p.capsule(22, 38, 19, 50, 0.4f, 0.3f, flat(crack));
    p.capsule(22, 38, 31, 44, 0.4f, 0.3f, flat(crack));
    p.capsule(44, 18, 50, 30, 0.5f, 0.3f, flat(crack));
    drawSparkle(tile, 40.5f, 14.5f, 2.0f, {255, 255, 255, 255});
    drawSparkle(tile, 11.5f, 13.5f, 1.5f, {255, 255, 255, 255});
    return tile;
}

Canvas drawBlankTile() {
    return Canvas(kFloorTileSize, kFloorTileSize);
}

}  // namespace assetgen
