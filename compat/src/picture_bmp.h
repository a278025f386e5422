// Picture files: BMP read through SDL.
#pragma once

#include <SDL.h>
#include <d3d9.h>

#include <memory>

namespace compat::detail {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Picture {
    SurfacePtr pixels;  // 32-bit ARGB
    D3DFORMAT fileFormat = D3DFMT_UNKNOWN;
    bool hasAlpha = false;
};

// The picture in the file, or no pixels when it cannot be read.
Picture loadBmpPicture(const wchar_t* path);

}  // namespace compat::detail
