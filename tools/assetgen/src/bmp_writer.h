#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "canvas.h"

namespace assetgen {

// The colour the game treats as see-through.
constexpr Rgba kKeyColour{96, 128, 224, 255};

// The colour a pixel is stored with: clear pixels get the key colour, and an opaque pixel that happens to
// have the key colour is nudged by one step of blue so that it stays visible.
Rgba storedColour(Rgba c);

// An uncompressed 24-bit BMP (BI_RGB, bottom-up rows padded to 4 bytes).
std::vector<std::uint8_t> encodeBmp(const Canvas& canvas);

// Writes bytes to a file, creating its folders; false with a message on stderr when that fails.
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Little-endian field writers shared by the picture encoders.
void putU16(std::vector<std::uint8_t>& out, std::uint32_t v);
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v);

}  // namespace assetgen
