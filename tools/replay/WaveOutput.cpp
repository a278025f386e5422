/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and writes it in one go.
 */
#include "WaveOutput.h"

#include <fstream>

namespace replay {
namespace {

// Low byte first whatever the host's byte order, as RIFF needs: 0x1234 in 2 bytes goes out as 34
// 12.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool writeWave(const std::string& path, const std::vector<std::int16_t>& samples, unsigned sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // Counts what follows this field: the header's 44 bytes less the first 8, plus the samples.
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, sampleRate, 4);
    put(out, sampleRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A full disk shows only when the buffer goes out: checked after the close.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace replay
