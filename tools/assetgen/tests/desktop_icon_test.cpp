// The desktop icons: valid PNG files of the theme's sizes, drawn from the same design as window icon 107.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>

#include "picture_file.h"

namespace {

std::uint32_t be32(const std::vector<std::uint8_t>& b, size_t at) {
    return static_cast<std::uint32_t>(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
}

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    std::string error;
};

// Reads the one form the generator writes: 8-bit RGBA, no interlace, rows with filter 0; every CRC checked.
Png readPng(const std::filesystem::path& path) {
    Png png;
    const auto b = readBytes(path);
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 || !std::equal(signature.begin(), signature.end(), b.begin()))
        return {0, 0, {}, "no PNG signature"};
    std::vector<std::uint8_t> packed;
    bool ended = false;
    for (size_t at = 8; at + 12 <= b.size() && !ended;) {
        const std::uint32_t length = be32(b, at);
        if (at + 12 + length > b.size()) return {0, 0, {}, "chunk runs past the end"};
        const std::string type(b.begin() + at + 4, b.begin() + at + 8);
        if (crc32(0L, b.data() + at + 4, length + 4) != be32(b, at + 8 + length))
            return {0, 0, {}, type + " CRC"};
        const auto data = b.begin() + at + 8;
        if (type == "IHDR") {
            png.width = static_cast<int>(be32(b, at + 8));
            png.height = static_cast<int>(be32(b, at + 12));
            if (data[8] != 8 || data[9] != 6 || data[12] != 0) return {0, 0, {}, "not 8-bit RGBA"};
        } else if (type == "IDAT") {
            packed.insert(packed.end(), data, data + length);
        }
        ended = type == "IEND";
        at += 12 + length;
    }
    if (!ended) return {0, 0, {}, "no IEND"};
    const size_t row = 1 + 4 * static_cast<size_t>(png.width);
    std::vector<std::uint8_t> raw(row * png.height);
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK || rawSize != raw.size())
        return {0, 0, {}, "IDAT does not inflate to the picture's size"};
    for (int y = 0; y < png.height; ++y) {
        if (raw[y * row] != 0) return {0, 0, {}, "a row filter other than none"};
        png.rgba.insert(png.rgba.end(), raw.begin() + y * row + 1, raw.begin() + (y + 1) * row);
    }
    return png;
}

const std::filesystem::path iconDir = std::filesystem::path(ASSETGEN_GENERATED_DIR) / "icons";

TEST(DesktopIcons, EachSizeIsASquarePngWithClearCornersAndADrawnMiddle) {
    for (int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const Png png = readPng(iconDir / ("kivarro-" + std::to_string(size) + ".png"));
        ASSERT_EQ(png.error, "");
        EXPECT_EQ(png.width, size);
        EXPECT_EQ(png.height, size);
        EXPECT_EQ(png.rgba[3], 0);  // top-left corner
        EXPECT_EQ(png.rgba[(size / 2 * size + size / 2) * 4 + 3], 255);
    }
}

// Icon 107's 48-pixel image, read from its .ico, against the 48-pixel PNG: the PNG keeps soft edges, so the
// two agree on which pixels are drawn (alpha at least half) and on the colour of each drawn pixel.
TEST(DesktopIcons, The48PixelPngIsWindowIcon107WithSoftEdges) {
    const Png png = readPng(iconDir / "kivarro-48.png");
    ASSERT_EQ(png.error, "");
    const auto ico = readBytes(iconDir / "icon107.ico");
    ASSERT_GT(ico.size(), 6u);
    size_t image = 0;
    for (size_t i = 0; i < le16(ico, 4); ++i)
        if (ico[6 + 16 * i] == 48) image = le32(ico, 6 + 16 * i + 12);
    ASSERT_NE(image, 0u);
    int mismatches = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const size_t bgra = image + 40 + (static_cast<size_t>(47 - y) * 48 + x) * 4;  // bottom-up rows
            const std::uint8_t* p = &png.rgba[(static_cast<size_t>(y) * 48 + x) * 4];
            const bool drawn = ico[bgra + 3] == 255;
            if (drawn != (p[3] >= 128))
                ++mismatches;
            else if (drawn && (p[0] != ico[bgra + 2] || p[1] != ico[bgra + 1] || p[2] != ico[bgra]))
                ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
