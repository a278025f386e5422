/*
 * Checks a BMP's first bytes against the file's size and turns them into a BmpLayout, and converts
 * stored 24-bit rows to ARGB. readBmpLayout works in steps that rely on the ones before: signature
 * and header size, then the fields, then the limits on the sides, then palette and pixel data
 * against the file size. A failed check gives nothing, so a layout that comes back has passed them
 * all. No state is kept between calls.
 */
#include "bmp_layout.h"

#include <bit>
#include <cstring>

namespace compat::detail {
namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t bitfieldMasksSize = 12;  // after a 40-byte header

// Little-endian reads from the head. The readers do not check bounds themselves, so has(end), with
// end one past the last byte wanted, must come first.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool has(std::size_t end) const { return end <= size; }
    std::uint32_t u16(std::size_t at) const { return data[at] | (std::uint32_t{data[at + 1]} << 8); }
    std::uint32_t u32(std::size_t at) const { return u16(at) | (u16(at + 2) << 16); }
    std::int64_t s32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }

private:
    const std::uint8_t* data;
    std::size_t size;
};

bool knownInfoHeader(std::uint32_t size) {
    // The core header, the info header and its later versions. OS/2's 64-byte header gives compression 3
    // another meaning, so it is not read.
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool bitCountFits(std::uint32_t compression, std::uint32_t bitCount) {
    switch (compression) {
        case bmpRgb:
            return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
                   bitCount == 32;
        case bmpRle8:
            return bitCount == 8;
        case bmpRle4:
            return bitCount == 4;
        case bmpBitfields:
            return bitCount == 16 || bitCount == 32;
        default:
            return false;
    }
}

// Only the green mask tells the 16-bit formats apart: 0x07E0 is six bits of green, so 5-6-5;
// anything else counts as 5-5-5.
D3DFORMAT formatOf(std::uint32_t bitCount, std::uint32_t compression, std::uint32_t greenMask,
                   std::uint32_t alphaMask) {
    if (bitCount <= 8) return D3DFMT_P8;
    if (bitCount == 24) return D3DFMT_R8G8B8;
    if (bitCount == 16)
        return compression == bmpBitfields && greenMask == 0x07E0 ? D3DFMT_R5G6B5 : D3DFMT_X1R5G5B5;
    // A plain 32-bit picture may carry alpha: its fourth byte is read as such.
    return compression == bmpRgb || alphaMask != 0 ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
}

std::uint32_t opaqueFromBgr(const std::uint8_t* bgr) {
    return 0xFF000000u | (std::uint32_t{bgr[2]} << 16) | (std::uint32_t{bgr[1]} << 8) | bgr[0];
}

}  // namespace

void convertBgrRow(const std::uint8_t* from, std::uint32_t* to, int width) {
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Four bytes at a time, the fourth replaced by the alpha; the last pixel of a row may have no
        // fourth byte after it.
        for (; x < width - 1; ++x, from += 3) {
            // The bytes 10 20 30 40 (hex) load as 0x40302010 and become 0xFF302010; the 40, the
            // next pixel's blue, is read again in the next step. Steps of three bytes leave the
            // source unaligned, hence memcpy.
            std::uint32_t bgrx;
            std::memcpy(&bgrx, from, sizeof bgrx);
            to[x] = bgrx | 0xFF000000u;
        }
    }
    // The row's last pixel, and on a big-endian machine the whole row.
    for (; x < width; ++x, from += 3) to[x] = opaqueFromBgr(from);
}

std::size_t bmpRowBytes(const BmpLayout& layout) {
    // Bits are rounded up to whole 32-bit words: 10 pixels of 4 bits are 40 bits, so two words or
    // 8 bytes.
    return (static_cast<std::size_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
}

std::optional<BmpLayout> readBmpLayout(const std::uint8_t* head, std::size_t headSize,
                                       std::uint64_t fileSize) {
    const Bytes in(head, headSize);
    // 18 bytes hold the file header and the info header's size field, the least needed to go on.
    if (!in.has(fileHeaderSize + 4) || head[0] != 'B' || head[1] != 'M') return std::nullopt;
    const std::uint64_t pixelOffset = in.u32(10);
    const std::uint32_t infoSize = in.u32(fileHeaderSize);
    if (!knownInfoHeader(infoSize) || !in.has(fileHeaderSize + infoSize)) return std::nullopt;

    const std::size_t info = fileHeaderSize;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = bmpRgb;
    std::uint64_t codedSize = 0;
    std::uint64_t colorsUsed = 0;
    std::uint32_t greenMask = 0;
    std::uint32_t alphaMask = 0;
    std::size_t paletteEntrySize = 4;
    std::size_t masksAfterHeader = 0;
    // The 12-byte header has unsigned 16-bit sides, no compression field and palette entries of
    // three bytes.
    if (infoSize == 12) {
        width = in.u16(info + 4);
        height = in.u16(info + 6);
        bitCount = in.u16(info + 10);
        paletteEntrySize = 3;
        if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24) return std::nullopt;
    } else {
        width = in.s32(info + 4);
        height = in.s32(info + 8);
        bitCount = in.u16(info + 14);
        compression = in.u32(info + 16);
        codedSize = in.u32(info + 20);
        colorsUsed = in.u32(info + 32);
        if (!bitCountFits(compression, bitCount)) return std::nullopt;
        if (compression == bmpBitfields) {
            // The masks start 40 bytes into the info header either way, but after a 40-byte header
            // they are extra bytes that push the palette back by 12.
            masksAfterHeader = infoSize == 40 ? bitfieldMasksSize : 0;
            if (!in.has(info + 40 + bitfieldMasksSize)) return std::nullopt;
            greenMask = in.u32(info + 44);
        }
        if (infoSize >= 56) alphaMask = in.u32(info + 52);
    }
    // A negative height is a picture stored top row first; coded pictures cannot be stored so.
    const bool coded = compression == bmpRle8 || compression == bmpRle4;
    if (height < 0 && coded) return std::nullopt;
    const bool topRowFirst = height < 0;
    // Held in 64 bits, so even the lowest 32-bit height can be negated.
    if (topRowFirst) height = -height;
    if (width < 1 || width > maxBmpSide || height < 1 || height > maxBmpSide) return std::nullopt;

    // A count of zero means the full palette: 8 bits give 256 colours, which after a 40-byte
    // header end at 14 + 40 + 1024 = 1078.
    if (bitCount > 8)
        colorsUsed = 0;
    else if (colorsUsed == 0)
        colorsUsed = std::uint64_t{1} << bitCount;
    else if (colorsUsed > (std::uint64_t{1} << bitCount))
        return std::nullopt;
    const std::uint64_t paletteEnd =
        fileHeaderSize + infoSize + masksAfterHeader + colorsUsed * paletteEntrySize;
    if (paletteEnd > fileSize || pixelOffset < fileHeaderSize + infoSize + masksAfterHeader ||
        pixelOffset >= fileSize)
        return std::nullopt;

    const auto pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (pixels > maxBmpPixels) return std::nullopt;
    // Cannot wrap, as pixelOffset was found to be below fileSize.
    const std::uint64_t available = fileSize - pixelOffset;
    if (coded) {
        if (codedSize > available) return std::nullopt;
        // A coded size of zero means it is not stated, so the rest of the file counts. A 4096 x
        // 4096 picture needs at least 65536 coded bytes to pass.
        const std::uint64_t codedBytes = codedSize != 0 ? codedSize : available;
        if (pixels > codedBytes * maxPixelsPerCodedByte) return std::nullopt;
    } else {
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
        if (rowBytes * static_cast<std::uint64_t>(height) > available) return std::nullopt;
    }
    return BmpLayout{static_cast<int>(width),
                     static_cast<int>(height),
                     formatOf(bitCount, compression, greenMask, alphaMask),
                     bitCount,
                     compression,
                     static_cast<std::uint32_t>(pixelOffset),
                     topRowFirst};
}

}  // namespace compat::detail
