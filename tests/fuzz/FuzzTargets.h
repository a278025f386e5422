// The readers that take files from disk or from a user, each as one call on a byte string: libFuzzer drives
// them, and the corpus test feeds them every kept input on each build.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

using Target = void (*)(const std::uint8_t* data, std::size_t size);

// A BMP file: its header, then its pixels.
void bmpPicture(const std::uint8_t* data, std::size_t size);
// A .cur or .ico file.
void iconFile(const std::uint8_t* data, std::size_t size);
// A design file of comma-separated integers.
void csvFile(const std::uint8_t* data, std::size_t size);
// The three design files of a level, setup, background and floor, separated by NUL bytes.
void levelFiles(const std::uint8_t* data, std::size_t size);
// A RIFF WAVE file, read with the multimedia file functions.
void waveFile(const std::uint8_t* data, std::size_t size);
// A replay script.
void replayScript(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
