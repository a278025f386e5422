#pragma once

#include <cstdint>
#include <functional>

#include "canvas.h"
#include "painter.h"

namespace assetgen {

// The dusk sky colour at a point of a 128-pixel tile grid. Every background tile has it at its edges, so any
// two tiles join without a seam.
Rgba tileSkyAt(float x, float y);

// A mountain range drawn over a canvas from a silhouette function.
struct MountainBand {
    float base = 0;         // row where the foot of the range disappears in the mist
    float mistHeight = 20;  // rows above the base over which the rock fades into the mist
    int noisePeriod = 128;  // texture noise repeats over this width, so tiles wrap
    std::uint32_t seed = 1;
    float snowLine = 0.45f;  // fraction of a peak's height that is covered in snow
    float glow = 0.6f;       // warm evening light rising behind the peaks
    float glowHeight = 90;   // rows above the base that the glow reaches
    float scale = 1;         // size of rock and snow details
};

// ridge(x) is the height of the silhouette above band.base. sky(x, y) is the colour behind the range.
// Below the base the picture keeps the sky colour (the mist of the valley).
void drawMountains(Canvas& canvas, const MountainBand& band, const std::function<float(float)>& ridge,
                   const Paint& sky);

// Small stars over the rows above `bottom`, kept `margin` pixels away from the edges.
void drawStars(Canvas& canvas, int count, int bottom, int margin, std::uint32_t seed, bool sparkles = true);

// A four-pointed glint, for stars, ice crystals and sparkles on snow.
void drawSparkle(Canvas& canvas, float x, float y, float size, Rgba colour);

}  // namespace assetgen
