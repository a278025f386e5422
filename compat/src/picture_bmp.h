// Picture files: BMP, the header checked by the shared reader, the pixels read through SDL.
#pragma once

#include <SDL.h>
#include <d3d9.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "picture_file/bmp_layout.h"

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

// The layout of the BMP file at path, reading its header only; nothing when it cannot be read.
std::optional<BmpLayout> readBmpLayoutOfFile(const wchar_t* path);

// The picture held in memory or in the file, or no pixels when it cannot be read.
Picture decodeBmp(const std::uint8_t* data, std::size_t size);
Picture loadBmpPicture(const wchar_t* path);

}  // namespace compat::detail
