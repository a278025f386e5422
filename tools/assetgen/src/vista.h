#pragma once

#include "canvas.h"

namespace assetgen {

// The full-screen mountain view behind the menu pictures, 1024 x 768, in the palette of the level.
Canvas drawVista();

// A rounded panel of dark frosted glass with a light rim, blended over the picture.
void drawPanel(Canvas& canvas, int x, int y, int w, int h, unsigned char opacity);

}  // namespace assetgen
