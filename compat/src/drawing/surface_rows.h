// Row y of a surface of 32-bit pixels, and the end of its last row.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace compat::detail {

inline std::uint32_t* rowOf(SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface.pixels) +
                                            std::ptrdiff_t{y} * surface.pitch);
}

inline const std::uint32_t* rowOf(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(surface.pixels) +
                                                  std::ptrdiff_t{y} * surface.pitch);
}

inline const std::uint32_t* endOf(const SDL_Surface& surface) {
    return rowOf(surface, surface.h - 1) + surface.w;
}

}  // namespace compat::detail
