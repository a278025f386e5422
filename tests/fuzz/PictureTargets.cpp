#include "FuzzTargets.h"
#include "icon_file.h"
#include "picture_bmp.h"

namespace fuzz {

void bmpPicture(const std::uint8_t* data, std::size_t size) {
    const auto layout = compat::detail::readBmpLayout(data, size, size);
    const compat::detail::Picture picture = compat::detail::decodeBmp(data, size);
    // A picture is only ever decoded as large as its checked header says.
    if (picture.pixels &&
        (!layout || picture.pixels->w != layout->width || picture.pixels->h != layout->height))
        __builtin_trap();
}

void iconFile(const std::uint8_t* data, std::size_t size) {
    for (const int side : {16, 32, 48}) compat::detail::readIconFile(data, size, side, side);
}

}  // namespace fuzz
