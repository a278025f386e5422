/*
 * Paints the menu backdrop from back to front: sky and far mountains, stars, moon, near mountains,
 * then the snow field. Each layer covers part of what is already there, so the order of the calls
 * matters. The near range takes its background colours from a snapshot of the picture so far.
 * drawPanel is separate and puts a framed panel onto any canvas.
 */
#include "vista.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "painter.h"
#include "palette.h"
#include "scenery.h"

namespace assetgen {
namespace {

constexpr int kWidth = 1024, kHeight = 768;

Rgba skyGradient(float, float y) {
    // The two halves meet at kDuskSky at y = 308 (0.55 * 560). Below that the glow grows to at
    // most 0.75 and stays there from y = 560 down. The unused x keeps the signature drawMountains
    // is given.
    const float t = std::clamp(y / 560.0f, 0.0f, 1.0f);
    if (t < 0.55f) return mix(palette::kNightSky, palette::kDuskSky, t / 0.55f);
    return mix(palette::kDuskSky, palette::kDuskGlow, (t - 0.55f) / 0.45f * 0.75f);
}

float farRange(float x) {
    // The sum stays between 25 and 305, so the range never sinks to nothing. The absolute sine
    // adds sharp notches to the smooth waves.
    return 150 + 70 * std::sin(x / 97.0f) + 55 * std::sin(x / 41.0f + 1.3f) +
           30 * std::abs(std::sin(x / 23.0f));
}

float nearRange(float x) {
    // Lower than the far range: between 25 and 145.
    return 70 + 45 * std::sin(x / 130.0f + 2.0f) + 30 * std::abs(std::sin(x / 37.0f + 0.4f));
}

}  // namespace

Canvas drawVista() {
    Canvas vista(kWidth, kHeight);
    MountainBand far;
    far.base = 610;
    far.mistHeight = 90;
    far.seed = 12;
    far.glow = 0.5f;
    far.glowHeight = 260;
    far.scale = 3;
    far.snowLine = 0.4f;
    drawMountains(vista, far, farRange, skyGradient);
    drawStars(vista, 160, 330, 4, 5);
    Painter p(vista);
    // A thin moon high on the right.
    p.fill(
        820, 80, 880, 140,
        [](float x, float y) {
            const float ax = x - 850, ay = y - 110, bx = x - 862, by = y - 101;
            // A crescent: inside a disc of radius 30 but outside one of radius 28 shifted 12 right
            // and 9 up. The lower left edge stays lit; the centre (850, 110) is only 15 from the
            // second disc's centre, so it is left out.
            return ax * ax + ay * ay <= 30 * 30 && bx * bx + by * by > 28 * 28;
        },
        flat({250, 240, 220, 255}));

    // Must be copied after the moon and before the near range, so that the lookup below reads
    // finished background and not pixels this range has just painted.
    const Canvas behind(vista);
    MountainBand near;
    near.base = 700;
    near.mistHeight = 60;
    near.seed = 13;
    near.glow = 0;
    near.scale = 2;
    near.snowLine = 0.55f;
    drawMountains(vista, near, nearRange, [&behind](float x, float y) {
        return behind.at(static_cast<int>(x), static_cast<int>(y));
    });

    // Snow field in front, with soft drifts.
    p.fill(
        0, 640, kWidth, kHeight,
        [](float x, float y) { return y > 690 + 12 * std::sin(x / 90.0f) + 6 * std::sin(x / 31.0f); },
        [](float x, float y) {
            // The wavy edge lies between y 672 and 708, so the clamp matters where snow starts
            // above 680. At y = 725 t is 0.5, a quarter of the way to kSnowShade.
            const float t = std::clamp((y - 680) / 90.0f, 0.0f, 1.0f);
            const float n = tileFractal(x, y, 32, 32, 2, 4);
            return mix(mix(palette::kSnow, palette::kSnowMid, 0.2f + 0.2f * n), palette::kSnowShade,
                       t * 0.5f);
        });
    return vista;
}

void drawPanel(Canvas& canvas, int x, int y, int w, int h, unsigned char opacity) {
    Painter p(canvas);
    // The ink reaches 3 pixels outside the given box, so callers need that much room around it.
    p.roundedRect(x - 3.0f, y - 3.0f, w + 6.0f, h + 6.0f, 22,
                  flat({palette::kInk.r, palette::kInk.g, palette::kInk.b, opacity}));
    p.roundedRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                  20, flat({palette::kPanelEdge.r, palette::kPanelEdge.g, palette::kPanelEdge.b, opacity}));
    // The face is inset by 3 pixels, leaving the rim visible, and needs w and h above 6. It
    // darkens or lightens by height only, and opacity replaces the mixed alpha.
    p.roundedRect(x + 3.0f, y + 3.0f, w - 6.0f, h - 6.0f, 17, [=](float, float py) {
        const Rgba c = mix(Rgba{30, 42, 92, 255}, palette::kPanel, (py - y) / h);
        return Rgba{c.r, c.g, c.b, opacity};
    });
}

}  // namespace assetgen
