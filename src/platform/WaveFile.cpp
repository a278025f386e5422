#include "platform/WaveFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

struct MmioCloser {
    void operator()(HMMIO file) const { mmioClose(file, 0); }
};
using MmioFile = std::unique_ptr<HMMIO__, MmioCloser>;

WaveReading failure(std::wstring error) {
    return WaveReading{std::nullopt, std::move(error)};
}

// What audio editors write for 16-bit PCM as often as the plain format: the extensible one, whose
// sub-format names PCM and whose valid bits are all 16. Its first 16 bytes are the plain format's.
constexpr WORD waveFormatExtensible = 0xFFFE;
constexpr LONG extensibleFormatBytes = 40;
constexpr std::uint8_t pcmSubFormat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                           0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The extensible format of 16-bit PCM as the plain one, which is what DirectSound is given; false for any
// other extensible format. `bytes` are the format chunk's 40 bytes.
bool extensibleAsPcm(const std::uint8_t* bytes, WAVEFORMATEX& format) {
    const auto word = [bytes](int at) { return static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8)); };
    const WORD extraBytes = word(16);
    const WORD validBits = word(18);
    if (extraBytes < 22 || validBits != 16 || std::memcmp(bytes + 24, pcmSubFormat, 16) != 0) return false;
    format.wFormatTag = WAVE_FORMAT_PCM;
    return true;
}

// Moves past a chunk into which the file has descended. Audio editors often leave out the pad byte after an
// odd-sized chunk; a pad is written as 0 and no chunk id starts with a NUL, so the byte after the data tells
// which it is. False when the chunk ends past what a position can say.
bool skipChunk(HMMIO file, const MMCKINFO& chunk) {
    const std::uint64_t unpadded = std::uint64_t{chunk.dwDataOffset} + chunk.cksize;
    if (unpadded > 0x7FFFFFFF) return false;
    const auto end = static_cast<LONG>(unpadded);
    if (mmioSeek(file, end, SEEK_SET) != end) return false;
    char pad = 0;
    if ((chunk.cksize & 1) && mmioRead(file, &pad, 1) == 1 && pad != 0)
        return mmioSeek(file, end, SEEK_SET) == end;
    return true;
}

// The next chunk of `id` inside the RIFF form, from the file's position on, the file descended into it.
bool descendTo(HMMIO file, const MMCKINFO& riff, FOURCC id, MMCKINFO& chunk) {
    for (;;) {
        chunk = MMCKINFO{};
        if (mmioDescend(file, &chunk, &riff, 0) != MMSYSERR_NOERROR) return false;
        if (chunk.ckid == id) return true;
        // Every chunk moves the walk on by its header at least, so that it ends at the form's end.
        if (!skipChunk(file, chunk)) return false;
    }
}

bool supported(const WAVEFORMATEX& f) {
    return f.wFormatTag == WAVE_FORMAT_PCM && f.wBitsPerSample == 16 &&
           (f.nChannels == 1 || f.nChannels == 2) && f.nBlockAlign == f.nChannels * 2 &&
           f.nSamplesPerSec >= 8000 && f.nSamplesPerSec <= 48000 &&
           f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign;
}

}  // namespace

WaveReading readWaveFile(const std::wstring& path) {
    // Only the kind of file is looked at before opening: a FIFO would block the open, a device never end.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return failure(L"cannot be opened");
    if (!std::filesystem::is_regular_file(status))
        return failure(L"is not a regular file (a pipe or a device)");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxWaveFileBytes)
        return failure(L"is larger than " + std::to_wstring(kMaxWaveFileBytes >> 20) + L" MiB");
    std::wstring name = path;  // mmioOpenW takes a writable name
    MmioFile file(mmioOpenW(name.data(), nullptr, MMIO_READ | MMIO_ALLOCBUF));
    if (!file) return failure(L"cannot be opened");

    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    if (mmioDescend(file.get(), &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR)
        return failure(L"is not a RIFF WAVE file");

    MMCKINFO chunk{};
    if (!descendTo(file.get(), riff, mmioFOURCC('f', 'm', 't', ' '), chunk))
        return failure(L"has no format chunk");
    // 16 bytes of PCM format, perhaps followed by a count of extra bytes and the extensible format's.
    constexpr LONG pcmFormatBytes = 16;
    if (chunk.cksize < pcmFormatBytes || chunk.cksize > 64)
        return failure(L"has a format chunk of a wrong size");
    std::uint8_t formatBytes[extensibleFormatBytes] = {};
    const LONG formatRead = std::min<LONG>(static_cast<LONG>(chunk.cksize), extensibleFormatBytes);
    if (mmioRead(file.get(), reinterpret_cast<HPSTR>(formatBytes), formatRead) != formatRead)
        return failure(L"ends inside its format chunk");
    WaveSound sound;
    std::memcpy(&sound.format, formatBytes, pcmFormatBytes);
    sound.format.cbSize = 0;
    if (sound.format.wFormatTag == waveFormatExtensible &&
        (formatRead < extensibleFormatBytes || !extensibleAsPcm(formatBytes, sound.format)))
        return failure(L"is not 16-bit PCM, mono or stereo, at 8000 to 48000 Hz");
    if (!supported(sound.format)) return failure(L"is not 16-bit PCM, mono or stereo, at 8000 to 48000 Hz");
    if (!skipChunk(file.get(), chunk)) return failure(L"ends inside its format chunk");

    if (!descendTo(file.get(), riff, mmioFOURCC('d', 'a', 't', 'a'), chunk))
        return failure(L"has no data chunk");
    if (chunk.cksize == 0 || chunk.cksize % sound.format.nBlockAlign != 0 ||
        chunk.cksize > kMaxWaveDataBytes || chunk.cksize > riff.cksize)
        return failure(L"has a data chunk of a wrong size");
    sound.samples.resize(chunk.cksize);
    const auto bytes = static_cast<LONG>(chunk.cksize);
    if (mmioRead(file.get(), reinterpret_cast<HPSTR>(sound.samples.data()), bytes) != bytes)
        return failure(L"is shorter than its data chunk says");
    return WaveReading{std::move(sound), {}};
}
