#pragma once

#include "canvas.h"

namespace assetgen {

constexpr int kCursorSize = 32;

// The game's pointer: a sword whose tip is the top-left pixel, where the game places the cursor.
Canvas drawSwordCursor(bool red);

// BlankCursor.cur: every pixel clear.
Canvas drawBlankCursorImage();

}  // namespace assetgen
