/*
 * Builds a PNG file in memory: the canvas is laid out as rows of RGBA bytes, compressed with zlib
 * and wrapped in chunks after the signature. If compression fails, the result is an empty vector,
 * which callers must check for.
 */
#include "png_writer.h"

#include <zlib.h>

#include <string_view>

namespace assetgen {
namespace {

void putU32BigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Length, type, data and the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    putU32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC leaves out the length, so the start is noted after it is written. An offset stays
    // valid when the inserts reallocate the vector; a pointer would not.
    const size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putU32BigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Canvas& canvas) {
    const int w = canvas.width();
    const int h = canvas.height();
    // Each row: filter type 0 (none), then RGBA bytes.
    std::vector<std::uint8_t> raw;
    // One filter byte plus four per pixel: a 64 x 64 canvas needs 64 * 257 = 16448 bytes.
    raw.reserve(static_cast<size_t>(h) * (1 + 4 * static_cast<size_t>(w)));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            const Rgba c = canvas.at(x, y);
            raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
        }
    }
    // Starts as the worst-case size; compress2 replaces it with the real length, to which the
    // buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    putU32BigEndian(header, static_cast<std::uint32_t>(w));
    putU32BigEndian(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace assetgen
