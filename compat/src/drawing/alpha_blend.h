// Pictures with soft edges (the text lines) drawn over the frame by one formula, rounded to the nearest
// level, where SDL's blit takes a different shortcut on each processor (SIMD on x86-64, plain C on aarch64
// and in the browser) and the same frame would differ by a level or two in the edges.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace compat::detail {

// One ARGB8888 pixel of alpha a over another: each colour level s * a + d * (255 - a), and the alpha
// a + d * (255 - a), over 255 and rounded, so opaque over opaque stays opaque.
std::uint32_t blendedPixel(std::uint32_t source, std::uint32_t destination);

// Blends `from` of `source` over `target` with its top-left corner at `at`, clipped to the target's clip
// rectangle as SDL_BlitSurface clips; both surfaces hold ARGB8888 pixels.
void blendOver(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at);

}  // namespace compat::detail
