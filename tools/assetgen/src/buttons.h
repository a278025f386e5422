#pragma once

#include <string>

#include "canvas.h"
#include "text.h"

namespace assetgen {

constexpr int kButtonWidth = 200;
constexpr int kButtonHeight = 100;

// A frozen plaque with a cap of snow and its label; `lit` is the mouse-over twin, glowing warm.
// The rounded corners are see-through.
Canvas drawButton(TextRenderer& text, const std::string& label, bool lit);

}  // namespace assetgen
