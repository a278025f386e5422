#pragma once

#include <string>

#include "canvas.h"
#include "text.h"

namespace assetgen {

constexpr int kButtonWidth = 200;
constexpr int kButtonHeight = 100;
// The plate's rows inside the picture: with its glow it stays within the upper 64 rows.
constexpr int kPlateTop = 8;
constexpr int kPlateHeight = 50;

// A frozen plaque with a cap of snow and its label; `lit` is the mouse-over twin, glowing warm.
// The rounded corners and everything below the upper 64 rows are see-through.
Canvas drawButton(TextRenderer& text, const std::string& label, bool lit);

}  // namespace assetgen
