#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Test-side readers of the files the generator writes, written from the formats, not from the generator.

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
std::uint32_t le16(const std::vector<std::uint8_t>& b, size_t at);
std::uint32_t le32(const std::vector<std::uint8_t>& b, size_t at);

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};
constexpr Rgb kKey{96, 128, 224};

// An uncompressed 24-bit BMP; `error` says what is wrong with the file when it is not one.
struct BmpPicture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // top row first
    std::string error;

    Rgb at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool keyed(int x, int y) const { return at(x, y) == kKey; }
    int keyCount() const;
};
BmpPicture readBmp(const std::filesystem::path& path);
