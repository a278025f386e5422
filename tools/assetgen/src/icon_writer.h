#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace assetgen {

// The icon-directory format shared by .ico and .cur files: each image a 32-bit BGRA bitmap with its
// AND mask (set where the pixel is clear), so readers that use either the alpha or the mask agree.
std::vector<std::uint8_t> encodeIcon(const std::vector<Canvas>& images);
std::vector<std::uint8_t> encodeCursor(const Canvas& image, int hotspotX, int hotspotY);

}  // namespace assetgen
