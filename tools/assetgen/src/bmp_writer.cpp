/*
 * Turns a canvas into the bytes of a BMP file and writes bytes to disk. Encoding passes each pixel
 * through storedColour, which replaces alpha by the key colour, since 24-bit pixels have no room
 * for it.
 */
#include "bmp_writer.h"

#include <cstdio>
#include <fstream>

namespace assetgen {

void putU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // The cast keeps only the low byte, so 0x1234 is stored as 34 12.
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

Rgba storedColour(Rgba c) {
    // The same limit as in Canvas::binarizeAlpha, so a binarized picture keeps its shape.
    if (c.a < 128) return kKeyColour;
    if (c.r == kKeyColour.r && c.g == kKeyColour.g && c.b == kKeyColour.b) return {c.r, c.g, 223, 255};
    return {c.r, c.g, c.b, 255};
}

std::vector<std::uint8_t> encodeBmp(const Canvas& canvas) {
    const std::uint32_t w = canvas.width(), h = canvas.height();
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and gets 16.
    const std::uint32_t rowBytes = (w * 3 + 3) / 4 * 4;
    const std::uint32_t imageBytes = rowBytes * h;
    std::vector<std::uint8_t> out;
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header.
    putU32(out, 54 + imageBytes);
    putU32(out, 0);
    putU32(out, 54);
    putU32(out, 40);
    putU32(out, w);
    putU32(out, h);  // positive: bottom-up
    putU16(out, 1);
    putU16(out, 24);
    putU32(out, 0);  // BI_RGB
    putU32(out, imageBytes);
    putU32(out, 2835);  // 72 dpi
    putU32(out, 2835);
    putU32(out, 0);
    putU32(out, 0);
    // The counter is signed because it has to go below 0 to end the loop.
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        for (std::uint32_t x = 0; x < w; ++x) {
            const Rgba c = storedColour(canvas.at(static_cast<int>(x), y));
            // BMP stores blue first.
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (std::uint32_t pad = w * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // The error code is not examined here: if the folder is missing, opening the file fails and is
    // reported below.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace assetgen
