#include "snowballs.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "painter.h"
#include "palette.h"

namespace assetgen {

void drawSnowballShape(Canvas& canvas, float cx, float cy, float r, float spin) {
    Painter p(canvas);
    const float c = std::cos(spin), s = std::sin(spin);
    p.circle(cx, cy, r + 1.2f, flat(palette::kInk));
    p.circle(cx, cy, r, [=](float x, float y) {
        // Light from the upper left, a cold blue bounce from the ground below.
        const float u = (x - cx) / r, v = (y - cy) / r;
        const float light = std::clamp(0.75f - 0.55f * u - 0.65f * v, 0.0f, 1.0f);
        const float rim = std::clamp((u * u + v * v - 0.7f) / 0.3f, 0.0f, 1.0f);
        const float ru = u * c - v * s, rv = u * s + v * c;
        const float clump = tileFractal((ru + 2) * 40, (rv + 2) * 40, 14, 16, 2, 91);
        Rgba col = mix(palette::kSnowDeep, palette::kSnow, light);
        col = mix(col, palette::kSnowMid, 0.35f * clump);
        if (v > 0.3f) col = mix(col, palette::kIce, 0.18f * rim);
        return col;
    });
    // Packed-snow marks that turn with the ball.
    for (int i = 0; i < 7; ++i) {
        const float a = spin + i * 0.9f + hash01(i, 0, 7);
        const float d = r * (0.25f + 0.55f * hash01(i, 1, 7));
        const float mx = cx + std::cos(a) * d, my = cy + std::sin(a) * d;
        p.ellipse(mx, my, r * 0.13f, r * 0.07f, a, flat(shade(palette::kSnowMid, 0.92f)));
    }
    p.ellipse(cx - r * 0.38f, cy - r * 0.42f, r * 0.22f, r * 0.13f, -0.6f, flat({255, 255, 255, 255}));
}

Canvas drawRollingSnowball() {
    Canvas picture(kRollingBallWidth, kRollingBallHeight);
    Painter p(picture);
    // Powder thrown up behind the ball (it rolls to the left).
    const Rgba powder = mix(palette::kSnow, palette::kSnowMid, 0.3f);
    p.circle(56, 118, 4.5f, flat(powder));
    p.circle(61, 112, 2.5f, flat(powder));
    p.circle(60, 123, 3.5f, flat(powder));
    drawSnowballShape(picture, 30, 98.5f, 27.5f, 0.4f);
    picture.binarizeAlpha();
    return picture;
}

Canvas drawFlyingSnowball() {
    Canvas picture(kFlyingBallWidth, kFlyingBallHeight);
    Painter p(picture);
    // Speed streaks behind the ball, fading to the right.
    for (int i = 0; i < 5; ++i) {
        const float y = 34 + i * 15.0f;
        const float len = 30 + 10 * hash01(i, 0, 3);
        p.capsule(80, y, 80 + len, y + 2, i % 2 ? 2.4f : 3.2f, 0.6f,
                  flat(mix(palette::kSnow, palette::kSnowMid, 0.2f * i)));
    }
    drawSnowballShape(picture, 58, 64, 50, 1.3f);
    // Its shadow on the snow, y 714..722 in the world: a stipple reads as a soft shadow from afar.
    for (int y = 264; y < 272; ++y)
        for (int x = 10; x < 110; ++x) {
            const float u = (x + 0.5f - 58) / 46.0f, v = (y + 0.5f - 268) / 4.0f;
            if (u * u + v * v <= 1 && (x + y) % 2 == 0) picture.set(x, y, {96, 108, 170, 255});
        }
    picture.binarizeAlpha();
    return picture;
}

}  // namespace assetgen
