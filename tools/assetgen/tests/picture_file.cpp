/*
 * Loads BMP files whole and unpacks them into Rgb rows. readBmp checks the header through le16 and
 * le32, puts the first thing wrong into error, and fills in width, height and pixels only once
 * every check has passed.
 */
#include "picture_file.h"

#include <fstream>
#include <iterator>

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A read past the end gives 0xFFFFFFFF, which two bytes can never make, so it matches no expected
// field.
std::uint32_t le16(const std::vector<std::uint8_t>& b, size_t at) {
    return at + 2 <= b.size() ? b[at] | b[at + 1] << 8 : 0xFFFFFFFF;
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, size_t at) {
    return at + 4 <= b.size() ? le16(b, at) | le16(b, at + 2) << 16 : 0xFFFFFFFF;
}

int BmpPicture::keyCount() const {
    int n = 0;
    for (const Rgb& p : pixels) n += p == kKey;
    return n;
}

BmpPicture readBmp(const std::filesystem::path& path) {
    BmpPicture picture;
    const std::vector<std::uint8_t> b = readBytes(path);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        picture.error = "not a BMP file";
        return picture;
    }
    const std::uint32_t offset = le32(b, 10);
    const int width = static_cast<int>(le32(b, 18));
    const int height = static_cast<int>(le32(b, 22));
    if (le32(b, 14) != 40)
        picture.error = "not a BITMAPINFOHEADER";
    else if (le16(b, 28) != 24)
        picture.error = "not 24 bits per pixel";
    else if (le32(b, 30) != 0)
        picture.error = "compressed";
    else if (width <= 0 || height <= 0)
        picture.error = "not a bottom-up picture";
    else if (le32(b, 2) != b.size())
        picture.error = "file size field wrong";
    if (!picture.error.empty()) return picture;
    // Rows are padded to a multiple of four bytes: 33 pixels take 99 bytes, stored as 100.
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    if (offset + rowBytes * height > b.size()) {
        picture.error = "pixel data cut short";
        return picture;
    }
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // The file holds the bottom row first, so with 64 rows y 0 comes from stored row 63.
        const size_t row = offset + rowBytes * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const size_t p = row + x * 3;
            // The stored order is blue, green, red.
            picture.pixels[static_cast<size_t>(y) * width + x] = {b[p + 2], b[p + 1], b[p]};
        }
    }
    return picture;
}
