#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace assetgen {

// An 8-bit RGBA PNG with its alpha kept: the desktop icons, where edges may be soft.
std::vector<std::uint8_t> encodePng(const Canvas& canvas);

}  // namespace assetgen
