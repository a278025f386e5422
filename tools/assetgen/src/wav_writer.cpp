/*
 * Builds a complete WAV file in memory by appending header fields and then samples in file order,
 * so every size must be known before its field is written.
 */
#include "wav_writer.h"

#include "bmp_writer.h"

namespace assetgen {

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate) {
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    // The array holds five characters because a four-letter literal ends in a zero, which is not
    // written.
    auto tag = [&](const char(&fourCc)[5]) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(fourCc[i]));
    };
    tag("RIFF");
    // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples.
    putU32(out, 36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, channels);
    putU32(out, sampleRate);
    putU32(out, sampleRate * channels * bytesPerSample);
    putU16(out, channels * bytesPerSample);
    putU16(out, bytesPerSample * 8);
    tag("data");
    putU32(out, dataBytes);
    for (std::int16_t s : samples) putU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace assetgen
