/*
 * Draws the sword-and-snowball tile at a requested size, in design units that scale with it, on a
 * canvas four times as large that is then reduced. Shapes are painted back to front, so their
 * order decides what covers what. The window icons get hardened alpha; the desktop ones keep soft
 * edges.
 */
#include "icons.h"

#include "painter.h"
#include "palette.h"
#include "snowballs.h"

namespace assetgen {
namespace {

Canvas drawIcon(int size, bool small, bool hardEdges) {
    constexpr int kSupersample = 4;
    // Size 48 gives u = 4 and size 16 about 1.33, so 48 units span the enlarged canvas.
    const float u = size * kSupersample / 48.0f;  // design units: 48 across
    Canvas big(size * kSupersample, size * kSupersample);
    Painter p(big);
    p.roundedRect(1 * u, 1 * u, 46 * u, 46 * u, 9 * u, flat(palette::kInk));
    p.roundedRect(2.5f * u, 2.5f * u, 43 * u, 43 * u, 8 * u,
                  [&](float, float y) { return mix(palette::kDuskSky, palette::kNightSky, y / (48 * u)); });
    // The small design leaves out this ridge and enlarges the snowball from 11.5 to 13 units.
    if (!small)
        p.polygon({{3 * u, 40 * u},
                   {16 * u, 22 * u},
                   {26 * u, 33 * u},
                   {34 * u, 24 * u},
                   {45 * u, 38 * u},
                   {45 * u, 44 * u},
                   {3 * u, 44 * u}},
                  flat(palette::kSnowShade));
    drawSnowballShape(big, 30 * u, 31 * u, (small ? 13 : 11.5f) * u, 0.5f);
    const Rgba blade{226, 236, 250, 255};
    // Here and at the guard, a dark capsule lies under a slimmer light one, which leaves a dark
    // rim.
    p.capsule(7 * u, 7 * u, 27 * u, 27 * u, 2.6f * u, 1.2f * u, flat(palette::kInk));
    p.capsule(7.5f * u, 7.5f * u, 26 * u, 26 * u, 1.6f * u, 0.6f * u, flat(blade));
    p.capsule(22 * u, 32 * u, 32 * u, 22 * u, 2.3f * u, 2.3f * u, flat(palette::kInk));
    p.capsule(22.5f * u, 31.5f * u, 31.5f * u, 22.5f * u, 1.4f * u, 1.4f * u, flat(palette::kWarm));
    p.capsule(28 * u, 28 * u, 36 * u, 36 * u, 1.9f * u, 1.9f * u, flat({98, 62, 44, 255}));
    p.circle(37 * u, 37 * u, 2.4f * u, flat(palette::kWarm));
    Canvas icon = big.reduced(kSupersample);
    if (hardEdges) icon.binarizeAlpha();
    return icon;
}

}  // namespace

std::vector<Canvas> drawIconImages(bool small) {
    return {drawIcon(16, small, true), drawIcon(32, small, true), drawIcon(48, small, true)};
}

Canvas drawDesktopIcon(int size) {
    return drawIcon(size, false, false);
}

}  // namespace assetgen
