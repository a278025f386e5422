/*
 * Builds icon and cursor files in memory: a 6-byte header, one 16-byte entry per image, then the
 * image bodies in the same order. The bodies are encoded first because each entry states its
 * body's size and offset.
 */
#include "icon_writer.h"

#include "bmp_writer.h"

namespace assetgen {
namespace {

std::vector<std::uint8_t> encodeImage(const Canvas& image) {
    const std::uint32_t w = image.width(), h = image.height();
    // Mask rows hold one bit per pixel and are padded to four bytes: width 16 gives 47 / 32 * 4 =
    // 4, width 48 gives 79 / 32 * 4 = 8.
    const std::uint32_t maskRow = (w + 31) / 32 * 4;
    std::vector<std::uint8_t> out;
    putU32(out, 40);
    putU32(out, w);
    putU32(out, h * 2);  // colour bitmap and mask stacked
    putU16(out, 1);
    putU16(out, 32);
    putU32(out, 0);
    putU32(out, w * h * 4 + maskRow * h);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    // Rows run bottom up, as a bitmap with positive height stores them; the mask below must use
    // the same order.
    for (int y = static_cast<int>(h) - 1; y >= 0; --y)
        for (std::uint32_t x = 0; x < w; ++x) {
            const Rgba c = image.at(static_cast<int>(x), y);
            // The mask uses the same threshold of 128, so the two agree. Clear pixels are written
            // black because a reader that XORs colour over the masked background would otherwise
            // tint it.
            const bool opaque = c.a >= 128;
            out.push_back(opaque ? c.b : 0);
            out.push_back(opaque ? c.g : 0);
            out.push_back(opaque ? c.r : 0);
            out.push_back(opaque ? 255 : 0);
        }
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        // The leftmost pixel is the highest bit: x 10 sets 0x20 in byte 1.
        for (std::uint32_t x = 0; x < w; ++x)
            if (image.at(static_cast<int>(x), y).a < 128)
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// type 1 = icon, 2 = cursor; for cursors the two directory fields after the colour count are the hotspot.
std::vector<std::uint8_t> encodeDirectory(const std::vector<Canvas>& images, std::uint16_t type, int hotspotX,
                                          int hotspotY) {
    std::vector<std::vector<std::uint8_t>> bodies;
    for (const Canvas& image : images) bodies.push_back(encodeImage(image));
    std::vector<std::uint8_t> out;
    putU16(out, 0);
    putU16(out, type);
    putU16(out, static_cast<std::uint32_t>(images.size()));
    // For three images the first body starts at 6 + 48 = 54.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // A byte cannot hold 256, which the format writes as 0.
        out.push_back(static_cast<std::uint8_t>(images[i].width() % 256));
        out.push_back(static_cast<std::uint8_t>(images[i].height() % 256));
        out.push_back(0);  // no palette
        out.push_back(0);
        putU16(out, type == 1 ? 1 : static_cast<std::uint32_t>(hotspotX));
        putU16(out, type == 1 ? 32 : static_cast<std::uint32_t>(hotspotY));
        putU32(out, static_cast<std::uint32_t>(bodies[i].size()));
        putU32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const auto& body : bodies) out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace

std::vector<std::uint8_t> encodeIcon(const std::vector<Canvas>& images) {
    return encodeDirectory(images, 1, 0, 0);
}

std::vector<std::uint8_t> encodeCursor(const Canvas& image, int hotspotX, int hotspotY) {
    return encodeDirectory({image}, 2, hotspotX, hotspotY);
}

}  // namespace assetgen
