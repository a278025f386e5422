// BMP headers checked before anything is allocated, and the limits a picture file is held to. Plain C++, so
// that the Linux layer and the Windows build's D3DX read picture files with the same checks.
#pragma once

#include <d3d9.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace compat::detail {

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

enum BmpCompression : std::uint32_t { bmpRgb = 0, bmpRle8 = 1, bmpRle4 = 2, bmpBitfields = 3 };

// A picture may be at most this wide and high; larger ones are refused before anything is allocated.
constexpr int maxBmpSide = 16384;
// And hold at most this many pixels (64 MiB decoded), sixteen times the game's largest picture (1024 x 768
// fits four times over in each side): a damaged folder's 16384 x 16384 sparse file is refused, not decoded.
constexpr std::uint64_t maxBmpPixels = std::uint64_t{4096} * 4096;
// The most pixels one byte of run-length coded data may stand for: a run of 255 pixels takes two bytes, so
// coded pictures stay far below this; more would let a few bytes claim gigabytes.
constexpr std::uint64_t maxPixelsPerCodedByte = 256;
// The bytes of a file's start that readBmpLayout looks at: file header, largest info header, bit masks.
constexpr std::size_t bmpHeadBytes = 14 + 124 + 12;

// The layout of a BMP whose header is sound: a size within the limits, a known header and compression, and
// the palette and pixel data it describes inside a file of fileSize bytes. head holds the file's first
// bytes (at least the file and info headers, as far as the file has them).
std::optional<BmpLayout> readBmpLayout(const std::uint8_t* head, std::size_t headSize,
                                       std::uint64_t fileSize);

// The bytes one stored row of the layout takes, padded to four.
std::size_t bmpRowBytes(const BmpLayout& layout);

// One row of a plain 24-bit picture (blue, green, red) as opaque 32-bit ARGB.
void convertBgrRow(const std::uint8_t* from, std::uint32_t* to, int width);

}  // namespace compat::detail
