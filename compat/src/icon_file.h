// Icon and cursor files (.ico, .cur): the directory of images and their device-independent bitmaps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace compat::detail {

struct IconImage {
    int width = 0;
    int height = 0;
    int hotspotX = 0;  // cursors only
    int hotspotY = 0;
    std::vector<std::uint32_t> argb;  // top row first, 0xAARRGGBB
};

// The image of the file closest in size to the one wanted (the exact size when there is one, else the
// smallest larger, else the largest). Nothing when the file is not an icon or cursor we can read; PNG-coded
// entries are not read.
std::optional<IconImage> readIconFile(const std::uint8_t* data, std::size_t size, int wantedWidth,
                                      int wantedHeight);

}  // namespace compat::detail
