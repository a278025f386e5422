#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// A mono 16-bit PCM RIFF WAV file: RIFF, fmt and data chunks, nothing else.
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate);

}  // namespace assetgen
