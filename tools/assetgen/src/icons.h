#pragma once

#include <vector>

#include "canvas.h"

namespace assetgen {

// The window icons at 16, 32 and 48 pixels: a sword over a snowball on a night-blue tile.
// `small` is the simpler design of icon 108, meant for title bars and task lists.
std::vector<Canvas> drawIconImages(bool small);

// Icon 107's design at any size with soft edges, for the desktop's icon theme.
Canvas drawDesktopIcon(int size);

// The sizes the desktop icons are written in.
constexpr int kDesktopIconSizes[] = {16, 32, 48, 256};

}  // namespace assetgen
