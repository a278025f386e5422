// Pixels of w x h whose pixel at x, y is paint(x, y), ARGB, as a surface or a device picture: for the window
// path's tests and its benchmark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "d3d9_picture.h"

namespace compat::detail {

inline SurfacePtr paintedSurface(int w, int h, const std::function<std::uint32_t(int, int)>& paint) {
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels) return pixels;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(pixels->pixels) +
                                                     std::ptrdiff_t{y} * pixels->pitch);
        for (int x = 0; x < w; ++x) row[x] = paint(x, y);
    }
    return pixels;
}

inline std::unique_ptr<DevicePicture> paintedPicture(int w, int h,
                                                     const std::function<std::uint32_t(int, int)>& paint) {
    return std::make_unique<DevicePicture>(paintedSurface(w, h, paint));
}

}  // namespace compat::detail
