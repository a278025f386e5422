/*
 * Fits a 4 : 3 rectangle into a client area, trying the full width first and falling back to the
 * full height.
 */
#include "platform/PictureArea.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr std::int64_t shapeWidth = 4;
constexpr std::int64_t shapeHeight = 3;
}  // namespace

RECT pictureArea(LONG clientWidth, LONG clientHeight) {
    const std::int64_t width = std::max<LONG>(clientWidth, 0);
    const std::int64_t height = std::max<LONG>(clientHeight, 0);
    // Full width if that height fits, else full height; rounded to the nearest pixel.
    std::int64_t pictureWidth = width;
    // Adding half the divisor rounds to nearest. For 1366 x 768 this gives 8200 / 8 = 1025, too
    // tall, so the height becomes 768 and the width 6147 / 6 = 1024.
    std::int64_t pictureHeight = (width * shapeHeight * 2 + shapeWidth) / (shapeWidth * 2);
    if (pictureHeight > height) {
        pictureHeight = height;
        pictureWidth = (height * shapeWidth * 2 + shapeHeight) / (shapeHeight * 2);
    }
    // An odd remainder leaves its extra pixel at the right or bottom.
    const std::int64_t left = (width - pictureWidth) / 2;
    const std::int64_t top = (height - pictureHeight) / 2;
    return RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + pictureWidth),
                static_cast<LONG>(top + pictureHeight)};
}

RECT pictureAreaOf(HWND window) {
    RECT client{0, 0, 0, 0};
    if (!window || !GetClientRect(window, &client)) return RECT{0, 0, 0, 0};
    return pictureArea(client.right - client.left, client.bottom - client.top);
}
