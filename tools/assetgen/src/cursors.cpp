/*
 * Draws the sword pointer from vector shapes on a canvas four times the final size, reduces it,
 * then hardens and outlines the result at 32x32. The blank pointer is a new canvas with nothing
 * drawn on it.
 */
#include "cursors.h"

#include "painter.h"
#include "palette.h"

namespace assetgen {

Canvas drawSwordCursor(bool red) {
    constexpr int kSupersample = 4;
    constexpr float s = kSupersample;
    Canvas big(kCursorSize * kSupersample, kCursorSize * kSupersample);
    Painter p(big);
    const Rgba blade = red ? Rgba{236, 70, 60, 255} : Rgba{216, 230, 246, 255};
    const Rgba edge = red ? Rgba{255, 190, 170, 255} : Rgba{255, 255, 255, 255};
    const Rgba guard = red ? Rgba{150, 24, 30, 255} : palette::kWarm;
    // Along the diagonal from the tip at (0, 0).
    p.polygon({{0.2f * s, 0.2f * s},
               {5 * s, 2.2f * s},
               {20.5f * s, 17.5f * s},
               {17.5f * s, 20.5f * s},
               {2.2f * s, 5 * s}},
              flat(blade));
    p.capsule(1.2f * s, 1.2f * s, 18 * s, 17 * s, 0.5f * s, 0.5f * s, flat(edge));
    p.capsule(15 * s, 24 * s, 24 * s, 15 * s, 1.8f * s, 1.8f * s, flat(guard));
    p.capsule(20 * s, 20 * s, 27 * s, 27 * s, 1.7f * s, 1.7f * s, flat(Rgba{98, 62, 44, 255}));
    p.circle(28.3f * s, 28.3f * s, 2.2f * s, flat(guard));
    Canvas cursor = big.reduced(kSupersample);
    // Alpha is made two-valued before the outline is added, so the outline follows a hard
    // silhouette.
    cursor.binarizeAlpha();
    cursor.outline(palette::kInk);
    // It comes last, so neither the alpha step nor the outline can change the tip pixel.
    cursor.set(0, 0, edge);  // the hot spot is always drawn
    return cursor;
}

Canvas drawBlankCursorImage() {
    return Canvas(kCursorSize, kCursorSize);
}

}  // namespace assetgen
