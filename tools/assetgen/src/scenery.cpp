/*
 * Paints the dusk scenery: a sky wash, a mountain range and stars. drawMountains gets the
 * silhouette and the sky as functions and sets every pixel of the canvas, so it has to run before
 * drawStars, which mixes its stars into the colours already there.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "palette.h"

namespace assetgen {
namespace {

// Eases from 0 to 1 with flat ends and holds those values outside the range: 0.25 gives 0.0625 *
// 2.5 = 0.156.
float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

Rgba tileSkyAt(float x, float y) {
    // A faint wash of lighter and darker sky, repeating every tile.
    const float n = tileFractal(x, y, 32, 4, 2, 77);
    return mix(palette::kDuskSky, palette::kNightSky, 0.25f + 0.35f * n);
}

void drawMountains(Canvas& canvas, const MountainBand& band, const std::function<float(float)>& ridge,
                   const Paint& sky) {
    for (int x = 0; x < canvas.width(); ++x) {
        const float fx = x + 0.5f;
        const float h = ridge(fx);
        // Slope over three pixels around the column, positive where the ridge climbs to the right.
        // Those faces tend to be lit.
        const float slope = (ridge(fx + 1.5f) - ridge(fx - 1.5f)) / 3.0f;
        const float top = band.base - h;
        for (int y = 0; y < canvas.height(); ++y) {
            const float fy = y + 0.5f;
            Rgba c = sky(fx, fy);
            // Zero at glowHeight rows above the base and 1 at the base, so glowHeight must not be
            // 0. With the defaults, a row 45 above the base gets a weight of 0.6 * 0.5 * 0.8 =
            // 0.24.
            const float glowT = smooth((fy - (band.base - band.glowHeight)) / band.glowHeight);
            c = mix(c, palette::kDuskGlow, band.glow * glowT * 0.8f);
            if (fy >= band.base) {
                canvas.set(x, y, sky(fx, fy));
                continue;
            }
            const float inside = fy - top;  // depth below the silhouette
            if (inside >= 0) {
                const float d = band.scale;
                const float n = tileFractal(fx / d, fy / d, 16, band.noisePeriod / 16, 3, band.seed);
                // The skewed coordinates stretch this noise into long slanting streaks.
                const float streak = tileNoise((fx + fy * 0.7f) / d, fy * 0.3f / d, 8,
                                               std::max(1, band.noisePeriod / 8), band.seed + 9);
                // Faces turned towards the evening light; the noise breaks the boundary into ridges and
                // gullies.
                const bool lit = slope + 0.6f * (n - 0.5f) + 0.4f * (streak - 0.5f) > 0;
                const float peak = std::max(h, 1.0f);
                // For a height of 100, a snowLine of 0.45 and n = 0.5, snow reaches 45 rows down
                // plus up to 3 * streak.
                const float snowDepth = peak * band.snowLine * (0.7f + 0.6f * n) + 3 * streak;
                Rgba m;
                // Strong streaks carry snow on to 1.6 times that depth, which makes its lower edge
                // ragged.
                if (inside < snowDepth || (inside < snowDepth * 1.6f && streak > 0.72f)) {
                    m = lit ? mix(palette::kSnowLit, palette::kSnowShade, 0.15f * n)
                            : mix(palette::kSnowShade, palette::kRockShade, 0.25f * n);
                } else {
                    m = lit ? mix(palette::kRockLit, palette::kRockShade, 0.5f * n + 0.3f * streak)
                            : mix(palette::kRockShade, palette::kNightSky, 0.3f * n);
                }
                // Edge of the silhouette: a one-pixel rim of light on the lit faces.
                if (inside < 1.2f && lit) m = mix(m, palette::kHorizonGold, 0.5f);
                const float mistT = smooth((fy - (band.base - band.mistHeight)) / band.mistHeight);
                // Fading to the plain sky colour makes the foot of the rock meet the rows below
                // the base without a line. The haze weakens as the mist thickens, so it does not
                // tint that join.
                c = mix(m, sky(fx, fy), mistT);
                const float haze = 0.15f * (1 - mistT);
                c = mix(c, palette::kMist, haze);
            }
            canvas.set(x, y, c);
        }
    }
}

void drawSparkle(Canvas& canvas, float x, float y, float size, Rgba colour) {
    Painter p(canvas);
    p.capsule(x - size, y, x + size, y, 0.5f, 0.5f, flat(colour));
    p.capsule(x, y - size, x, y + size, 0.5f, 0.5f, flat(colour));
    p.circle(x, y, std::max(0.8f, size * 0.3f), flat(colour));
}

void drawStars(Canvas& canvas, int count, int bottom, int margin, std::uint32_t seed, bool sparkles) {
    for (int i = 0; i < count; ++i) {
        const int x = margin + static_cast<int>(hash01(i, 1, seed) * (canvas.width() - 2 * margin));
        // The floor of 1 keeps the range positive when `bottom` is no larger than both margins.
        const int y = margin + static_cast<int>(hash01(i, 2, seed) * std::max(1, bottom - 2 * margin));
        const float brightness = hash01(i, 3, seed);
        const Rgba base = canvas.at(x, y);
        // The brightest stars become sparkles; the rest are single pixels with a weight from 0.2
        // upwards, so the sky still shows through.
        if (sparkles && brightness > 0.97f) {
            drawSparkle(canvas, x + 0.5f, y + 0.5f, 2.5f, mix(base, palette::kStar, 0.9f));
        } else {
            canvas.set(x, y, mix(base, palette::kStar, 0.2f + 0.55f * brightness));
        }
    }
}

}  // namespace assetgen
