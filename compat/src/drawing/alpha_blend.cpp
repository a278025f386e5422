/*
 * Blends a rectangle of ARGB8888 pixels over another surface in integer arithmetic. The rectangle
 * is clipped first, then each remaining pixel is combined with the one beneath it and written back
 * in place.
 */
#include "drawing/alpha_blend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "drawing/surface_rows.h"

namespace compat::detail {
namespace {

std::uint32_t level(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

// Adding 127 rounds to nearest: 127 gives 0 and 128 gives 1.
std::uint32_t roundedOver255(std::uint32_t value) {
    return (value + 127u) / 255u;
}

}  // namespace

std::uint32_t blendedPixel(std::uint32_t source, std::uint32_t destination) {
    const std::uint32_t alpha = source >> 24;
    // Both shortcuts return what the formula would give.
    if (alpha == 255) return source;
    if (alpha == 0) return destination;
    const std::uint32_t rest = 255 - alpha;
    // Half-transparent red 0x80FF0000 over opaque blue 0xFF0000FF has alpha 128 and rest 127,
    // giving 0xFF80007F. No sum exceeds 255, so levels cannot spill into their neighbours.
    std::uint32_t out = (alpha + roundedOver255(level(destination, 24) * rest)) << 24;
    for (const int shift : {16, 8, 0})
        out |= roundedOver255(level(source, shift) * alpha + level(destination, shift) * rest) << shift;
    return out;
}

void blendOver(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at) {
    // The part of `from` inside the source, then the part of that inside the target's clip rectangle.
    const SDL_Rect& clip = target.clip_rect;
    int fromX = std::max(from.x, 0), fromY = std::max(from.y, 0);
    // Cutting off the left or top moves the target equally: from.x -3 and at.x 10 start at column
    // 13.
    int toX = at.x + (fromX - from.x), toY = at.y + (fromY - from.y);
    const int fromRight = std::min(from.x + from.w, source.w),
              fromBottom = std::min(from.y + from.h, source.h);
    const int skipX = std::max(0, clip.x - toX), skipY = std::max(0, clip.y - toY);
    fromX += skipX;
    fromY += skipY;
    toX += skipX;
    toY += skipY;
    // Without overlap a size is zero or negative, and nothing is drawn.
    const int width = std::min(fromRight - fromX, clip.x + clip.w - toX);
    const int height = std::min(fromBottom - fromY, clip.y + clip.h - toY);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = rowOf(source, fromY + y) + fromX;
        std::uint32_t* out = rowOf(target, toY + y) + toX;
        for (int x = 0; x < width; ++x) out[x] = blendedPixel(in[x], out[x]);
    }
}

}  // namespace compat::detail
