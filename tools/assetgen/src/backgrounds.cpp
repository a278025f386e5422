/*
 * Paints the background tiles through two shared routines. One draws a mountain band below a ridge
 * line and adds stars; the other fills a tile with sky and adds stars and sparkles. The public
 * functions only choose peaks, counts and seeds.
 */
#include "backgrounds.h"

#include <algorithm>
#include <cmath>

#include "angles.h"
#include "noise.h"
#include "palette.h"
#include "scenery.h"

namespace assetgen {
namespace {

constexpr float kEdgeHeight = 26;  // height of the range where two tiles meet

// halfWidth is a divisor and must be above zero. A sharpness of 1 gives straight flanks, a higher
// one hollow flanks and a thinner tip.
struct Peak {
    float centre, height, halfWidth, sharpness;
};

// A silhouette of peaks over a low ridge; the peaks and the jagged detail vanish at both edges.
float ridgeOf(const Peak* peaks, int count, float x, std::uint32_t seed) {
    // Peaks are joined by the highest, not added up. For the peak {38, 84, 34, 1.15}, t is 1 at x
    // = 38, giving 26 + 84 = 110, and 0 at x = 4.
    float h = kEdgeHeight;
    for (int i = 0; i < count; ++i) {
        const float t = 1 - std::abs(x - peaks[i].centre) / peaks[i].halfWidth;
        if (t > 0) h = std::max(h, kEdgeHeight + peaks[i].height * std::pow(t, peaks[i].sharpness));
    }
    // Zero at x = 0 and 128, which removes the jagged detail there.
    const float window = std::sin(kPi * std::clamp(x, 0.0f, 128.0f) / kBackgroundTileSize);
    return h + window * 7 * (tileFractal(x, 0, 8, 16, 2, seed) - 0.5f);
}

Canvas mountainTile(const Peak* peaks, int count, std::uint32_t seed) {
    Canvas tile(kBackgroundTileSize, kBackgroundTileSize);
    MountainBand band;
    band.base = 124;
    band.mistHeight = 36;
    band.seed = 5;  // the same rock texture on both tiles, so their edges match
    band.glow = 0.55f;
    band.snowLine = 0.32f;
    band.glowHeight = 80;
    drawMountains(
        tile, band, [&](float x) { return ridgeOf(peaks, count, x, seed); },
        [](float x, float y) { return tileSkyAt(x, y); });
    drawStars(tile, 3, 24, 3, seed + 40, false);
    return tile;
}

Canvas skyTile(int stars, int crystals, std::uint32_t seed) {
    Canvas tile(kBackgroundTileSize, kBackgroundTileSize);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) tile.set(x, y, tileSkyAt(x + 0.5f, y + 0.5f));
    drawStars(tile, stars, kBackgroundTileSize, 4, seed, false);
    for (int i = 0; i < crystals; ++i) {
        const float x = 12 + hash01(i, 7, seed) * 104;
        const float y = 12 + hash01(i, 8, seed) * 104;
        // Centres the sparkle on the middle of a pixel.
        drawSparkle(tile, std::floor(x) + 0.5f, std::floor(y) + 0.5f, 3 + 2 * hash01(i, 9, seed),
                    mix(tileSkyAt(x, y), palette::kIceLight, 0.85f));
    }
    return tile;
}

}  // namespace

Canvas drawMountainTile() {
    // Each centre plus or minus halfWidth must stay within 0 to 128, or neighbouring tiles no
    // longer meet at the same height.
    const Peak peaks[] = {{38, 84, 34, 1.15f}, {92, 66, 28, 1.2f}, {64, 40, 16, 1.0f}};
    return mountainTile(peaks, 3, 3);
}

Canvas drawMountainTile2() {
    const Peak peaks[] = {{70, 90, 56, 1.6f}, {28, 50, 24, 1.0f}, {104, 62, 20, 1.1f}};
    return mountainTile(peaks, 3, 4);
}

Canvas drawIceSkyTile() {
    return skyTile(26, 0, 101);
}

Canvas drawIceSkyTile2() {
    return skyTile(18, 3, 202);
}

}  // namespace assetgen
