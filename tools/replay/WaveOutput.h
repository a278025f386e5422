#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace replay {

// Writes mono 16-bit PCM samples as a RIFF WAV file; false when it cannot be written whole.
bool writeWave(const std::string& path, const std::vector<std::int16_t>& samples, unsigned sampleRate);

}  // namespace replay
