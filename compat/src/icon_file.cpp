/*
 * Turns the bytes of an icon or cursor file into one 32-bit picture near a wanted size.
 * readIconFile checks the header, gathers the directory entries whose data lies inside the file,
 * ranks them by size and hands them in that order to decodeBitmap until one decodes. All reading
 * goes through one Reader, which checks a range only when asked, so a range is tested before
 * anything in it is read. The result owns its pixels and keeps nothing of the file's bytes.
 */
#include "icon_file.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace compat::detail {
namespace {

// Little-endian fields at byte offsets. The getters do not check their offset: has must have
// covered the range first.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    // Subtracts from size rather than adding to offset, so a huge offset or count cannot wrap
    // round and pass.
    bool has(std::size_t offset, std::size_t count) const { return offset <= size && count <= size - offset; }
    std::uint32_t u8(std::size_t at) const { return data[at]; }
    std::uint32_t u16(std::size_t at) const { return u8(at) | (u8(at + 1) << 8); }
    std::uint32_t u32(std::size_t at) const { return u16(at) | (u16(at + 2) << 16); }
    std::int32_t s32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }

private:
    const std::uint8_t* data;
    std::size_t size;
};

// What the directory says of an image. Its size serves the ranking alone; the picture takes its
// real size from its own bitmap header.
struct Entry {
    int width;
    int height;
    int hotspotX;
    int hotspotY;
    std::size_t offset;
    std::size_t length;
};

// Rows are padded to whole 4-byte units: 17 pixels of 1 bit take 4 bytes, 33 take 8.
std::size_t rowBytes(int width, int bitCount) {
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32) * 4;
}

// One entry's BITMAPINFOHEADER, colour table, colour bitmap and AND mask, both bitmaps bottom row first.
std::optional<IconImage> decodeBitmap(const Reader& in, const Entry& entry) {
    constexpr std::size_t headerSize = 40;
    if (!in.has(entry.offset, headerSize) || in.u32(entry.offset) < headerSize) return std::nullopt;
    const std::size_t base = entry.offset;
    const int width = in.s32(base + 4);
    const int height = in.s32(base + 8) / 2;  // the colour bitmap and the mask, stacked
    const int bitCount = static_cast<int>(in.u16(base + 14));
    const std::uint32_t compression = in.u32(base + 16);
    std::uint32_t colorsUsed = in.u32(base + 32);
    // PNG-coded entries also end here: bytes 4 to 7 of the PNG signature read as a width of
    // 169478669.
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || compression != 0) return std::nullopt;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
        return std::nullopt;
    // A count of 0 means a full table, and one too large is cut to it: 16 colours at 4 bits.
    if (bitCount <= 8 && (colorsUsed == 0 || colorsUsed > (1u << bitCount))) colorsUsed = 1u << bitCount;
    if (bitCount > 8) colorsUsed = 0;

    const std::size_t palette = base + in.u32(base);
    const std::size_t colorBits = palette + colorsUsed * 4;
    const std::size_t colorRow = rowBytes(width, bitCount);
    const std::size_t maskBits = colorBits + colorRow * static_cast<std::size_t>(height);
    const std::size_t maskRow = rowBytes(width, 1);
    // One check for palette, colour rows and mask, because the loops below read unchecked. At
    // 32x32, 4 bits and 16 colours that is 64 + 512 + 128 = 704 bytes.
    if (!in.has(palette, maskBits + maskRow * static_cast<std::size_t>(height) - palette))
        return std::nullopt;

    IconImage image;
    image.width = width;
    image.height = height;
    image.hotspotX = entry.hotspotX;
    image.hotspotY = entry.hotspotY;
    image.argb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const std::size_t row = colorBits + colorRow * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            const auto ux = static_cast<std::size_t>(x);
            if (bitCount == 32) {
                pixel = in.u32(row + ux * 4);
                // A 32-bit picture whose fourth bytes are all zero counts as having no alpha and
                // takes its transparency from the mask.
                anyAlpha = anyAlpha || (pixel >> 24) != 0;
            } else if (bitCount == 24) {
                pixel =
                    in.u8(row + ux * 3) | (in.u8(row + ux * 3 + 1) << 8) | (in.u8(row + ux * 3 + 2) << 16);
            } else {
                const std::size_t bitIndex = ux * static_cast<std::size_t>(bitCount);
                const std::uint32_t byte = in.u8(row + bitIndex / 8);
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 3 gives bit 12, so
                // byte 1 with shift 0, its low half.
                const auto shift = static_cast<unsigned>(8 - bitCount - static_cast<int>(bitIndex % 8));
                const std::uint32_t index = (byte >> shift) & ((1u << bitCount) - 1);
                pixel = index < colorsUsed ? (in.u32(palette + index * 4) & 0x00FFFFFFu) : 0;
            }
            image.argb[static_cast<std::size_t>(y * width + x)] = pixel;
        }
    }
    if (!anyAlpha) {
        // No alpha channel: the AND mask says which pixels are transparent.
        for (int y = 0; y < height; ++y) {
            const std::size_t row = maskBits + maskRow * static_cast<std::size_t>(height - 1 - y);
            for (int x = 0; x < width; ++x) {
                const auto ux = static_cast<std::size_t>(x);
                const bool transparent = (in.u8(row + ux / 8) >> (7 - ux % 8)) & 1;
                auto& pixel = image.argb[static_cast<std::size_t>(y * width + x)];
                pixel = transparent ? 0 : (pixel | 0xFF000000u);
            }
        }
    }
    return image;
}

}  // namespace

std::optional<IconImage> readIconFile(const std::uint8_t* data, std::size_t size, int wantedWidth,
                                      int wantedHeight) {
    const Reader in(data, size);
    if (!in.has(0, 6) || in.u16(0) != 0) return std::nullopt;
    const std::uint32_t type = in.u16(2);
    const std::uint32_t count = in.u16(4);
    if ((type != 1 && type != 2) || count == 0 || !in.has(6, count * 16)) return std::nullopt;

    std::vector<Entry> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + i * 16;
        Entry entry{};
        // The directory has one byte per side, so 256 is stored as 0.
        entry.width = in.u8(at) == 0 ? 256 : static_cast<int>(in.u8(at));
        entry.height = in.u8(at + 1) == 0 ? 256 : static_cast<int>(in.u8(at + 1));
        if (type == 2) {
            // In an icon these two fields hold other things, so its hotspot stays at 0, 0.
            entry.hotspotX = static_cast<int>(in.u16(at + 4));
            entry.hotspotY = static_cast<int>(in.u16(at + 6));
        }
        entry.length = in.u32(at + 8);
        entry.offset = in.u32(at + 12);
        if (in.has(entry.offset, entry.length)) entries.push_back(entry);
    }

    // Exact size first, then the smallest larger one, then the largest.
    auto rank = [&](const Entry& e) {
        const bool exact = e.width == wantedWidth && e.height == wantedHeight;
        const bool larger = e.width >= wantedWidth && e.height >= wantedHeight;
        // Wanting 32x32 from square images of 16, 48, 64 and 32 gives the order 32, 48, 64, 16. An
        // image larger on one side only ranks with the smaller ones.
        return std::make_tuple(exact ? 0 : (larger ? 1 : 2), larger ? e.width : -e.width);
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return rank(a) < rank(b); });
    for (const Entry& entry : entries) {
        if (auto image = decodeBitmap(in, entry)) return image;
    }
    return std::nullopt;
}

}  // namespace compat::detail
