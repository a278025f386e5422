#pragma once

#include <windows.h>
// after windows.h, whose types it uses
#include <mmsystem.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A sound as DirectSound takes it: its format and its samples.
struct WaveSound {
    WAVEFORMATEX format{};
    std::vector<std::uint8_t> samples;
};

// The largest data chunk read: over three minutes of 16-bit stereo at 48 kHz, far above any sound of the
// game.
inline constexpr std::uint32_t kMaxWaveDataBytes = 32u << 20;
// The largest file opened: the data and a generous megabyte of other chunks (names, cue points).
inline constexpr std::uintmax_t kMaxWaveFileBytes = std::uintmax_t{kMaxWaveDataBytes} + (1u << 20);

struct WaveReading {
    std::optional<WaveSound> sound;
    std::wstring error;  // what is wrong with the file when there is no sound
};

// Reads a RIFF WAVE file of 16-bit PCM (plain or extensible), mono or stereo, 8,000 to 48,000 Hz, with the
// multimedia file functions. Only a regular file of at most kMaxWaveFileBytes is opened, and every header
// field is checked before the samples are allocated.
WaveReading readWaveFile(const std::wstring& path);
