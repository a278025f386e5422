#include "platform/WaveFile.h"

#include <memory>

namespace {

struct MmioCloser {
    void operator()(HMMIO file) const { mmioClose(file, 0); }
};
using MmioFile = std::unique_ptr<HMMIO__, MmioCloser>;

WaveReading failure(std::wstring error) {
    return WaveReading{std::nullopt, std::move(error)};
}

bool supported(const WAVEFORMATEX& f) {
    return f.wFormatTag == WAVE_FORMAT_PCM && f.wBitsPerSample == 16 &&
           (f.nChannels == 1 || f.nChannels == 2) && f.nBlockAlign == f.nChannels * 2 &&
           f.nSamplesPerSec >= 8000 && f.nSamplesPerSec <= 48000 &&
           f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign;
}

}  // namespace

WaveReading readWaveFile(const std::wstring& path) {
    std::wstring name = path;  // mmioOpenW takes a writable name
    MmioFile file(mmioOpenW(name.data(), nullptr, MMIO_READ | MMIO_ALLOCBUF));
    if (!file) return failure(L"cannot be opened");

    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    if (mmioDescend(file.get(), &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR)
        return failure(L"is not a RIFF WAVE file");

    MMCKINFO chunk{};
    chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(file.get(), &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR)
        return failure(L"has no format chunk");
    // 16 bytes of PCM format, perhaps followed by a count of extra bytes.
    constexpr LONG pcmFormatBytes = 16;
    if (chunk.cksize < pcmFormatBytes || chunk.cksize > 64)
        return failure(L"has a format chunk of a wrong size");
    WaveSound sound;
    if (mmioRead(file.get(), reinterpret_cast<HPSTR>(&sound.format), pcmFormatBytes) != pcmFormatBytes)
        return failure(L"ends inside its format chunk");
    sound.format.cbSize = 0;
    if (!supported(sound.format)) return failure(L"is not 16-bit PCM, mono or stereo, at 8000 to 48000 Hz");
    if (mmioAscend(file.get(), &chunk, 0) != MMSYSERR_NOERROR)
        return failure(L"ends inside its format chunk");

    chunk = MMCKINFO{};
    chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(file.get(), &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR)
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
