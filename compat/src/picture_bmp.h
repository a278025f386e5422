// Picture files: BMP, the header checked by us, the pixels read through SDL.
#pragma once

#include <SDL.h>
#include <d3d9.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace compat::detail {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What a BMP header says, once it has been found sound.
struct BmpLayout {
    int width = 0;
    int height = 0;
    D3DFORMAT fileFormat = D3DFMT_UNKNOWN;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t pixelOffset = 0;
    bool topRowFirst = false;
};

struct Picture {
    SurfacePtr pixels;  // 32-bit ARGB
    D3DFORMAT fileFormat = D3DFMT_UNKNOWN;
    bool hasAlpha = false;
};

// A picture may be at most this wide and high; larger ones are refused before anything is allocated.
constexpr int maxBmpSide = 16384;
// And hold at most this many pixels (64 MiB decoded), sixteen times the game's largest picture (1024 x 768
// fits four times over in each side): a damaged folder's 16384 x 16384 sparse file is refused, not decoded.
constexpr std::uint64_t maxBmpPixels = std::uint64_t{4096} * 4096;
// The most pixels one byte of run-length coded data may stand for: a run of 255 pixels takes two bytes, so
// coded pictures stay far below this; more would let a few bytes claim gigabytes.
constexpr std::uint64_t maxPixelsPerCodedByte = 256;

// The layout of a BMP whose header is sound: a size within the limits, a known header and compression, and
// the palette and pixel data it describes inside a file of fileSize bytes. head holds the file's first
// bytes (at least the file and info headers, as far as the file has them).
std::optional<BmpLayout> readBmpLayout(const std::uint8_t* head, std::size_t headSize,
                                       std::uint64_t fileSize);

// The layout of the BMP file at path, reading its header only; nothing when it cannot be read.
std::optional<BmpLayout> readBmpLayoutOfFile(const wchar_t* path);

// The picture held in memory or in the file, or no pixels when it cannot be read.
Picture decodeBmp(const std::uint8_t* data, std::size_t size);
Picture loadBmpPicture(const wchar_t* path);

}  // namespace compat::detail
