#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "FuzzTargets.h"
#include "platform/WaveFile.h"

namespace fuzz {

void waveFile(const std::uint8_t* data, std::size_t size) {
    // The reader takes a file name, as mmioOpen does: the input goes through a file of this process's own.
    // TMPDIR, which run_fuzzer.sh points at memory-backed files.
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("kivarro-fuzz-wave-" + std::to_string(::getpid()) + ".wav"))
                                        .string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    const bool written = std::fwrite(data, 1, size, file) == size;
    std::fclose(file);
    if (!written) return;
    const WaveReading reading = readWaveFile(std::wstring(path.begin(), path.end()));
    // Samples are only ever as many as the file holds.
    if (reading.sound && reading.sound->samples.size() > size) __builtin_trap();
    if (!reading.sound && reading.error.empty()) __builtin_trap();
}

}  // namespace fuzz
