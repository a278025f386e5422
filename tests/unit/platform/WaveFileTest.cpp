// The WAVE reader on the multimedia file functions: the game's own files, other well-formed files, and
// damaged ones, each refused with its reason before anything is allocated for its samples.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/WaveFile.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first, as RIFF asks: 22050 (0x5622) becomes 22 56 00 00.
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// One byte at a time: gcc 12 warns wrongly of an overflow when a range is inserted here.
void append(Bytes& b, const Bytes& more) {
    for (std::uint8_t byte : more) b.push_back(byte);
}
// Takes exactly four characters, so a shorter name needs its trailing space, as in "fmt ".
void tag(Bytes& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}
// claimed goes into the header unchecked, so a test can make a chunk that lies about its size. An
// odd body gets a pad byte that the size does not count: 7 bytes claim 7 and take 8 + 7 + 1 = 16
// in the file.
Bytes chunk(const char* id, const Bytes& body, std::uint32_t claimed) {
    Bytes b;
    tag(b, id);
    put32(b, claimed);
    append(b, body);
    if (body.size() % 2) b.push_back(0);
    return b;
}
Bytes chunk(const char* id, const Bytes& body) {
    return chunk(id, body, static_cast<std::uint32_t>(body.size()));
}
// The defaults give a format the reader accepts; a test changes one value to get a refused one.
// Frame size and byte rate follow from the rest: 2 channels of 16 bits make 4 bytes a frame, and
// at 44,100 Hz 176,400 bytes a second.
Bytes format(unsigned channels = 1, unsigned rate = 22050, unsigned bits = 16, unsigned formatTag = 1) {
    Bytes b;
    const unsigned align = channels * bits / 8;
    put16(b, formatTag);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * align);
    put16(b, align);
    put16(b, bits);
    return chunk("fmt ", b);
}
// count is of 16-bit values, not of frames: samples(8) is 16 bytes, which is 8 mono frames or 4
// stereo ones.
Bytes samples(std::size_t count) {
    Bytes b;
    for (std::size_t i = 0; i < count; ++i) put16(b, static_cast<std::uint32_t>(i * 100));
    return b;
}
// The size counts the four bytes of "WAVE" and the chunks with their headers and pads, but not the
// RIFF's own 8-byte header. A claimed size takes its place in the damaged files.
Bytes riff(const std::vector<Bytes>& chunks, std::optional<std::uint32_t> claimed = std::nullopt) {
    Bytes body;
    tag(body, "WAVE");
    for (const Bytes& c : chunks) append(body, c);
    return chunk("RIFF", body, claimed.value_or(static_cast<std::uint32_t>(body.size())));
}

// Each call gets a new file name. The temporary stream closes at the end of its statement, so the
// file is complete before its path is returned.
std::wstring written(const Bytes& bytes) {
    static int count = 0;
    const std::filesystem::path path =
        std::filesystem::current_path() / ("wave-" + std::to_string(++count) + ".wav");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.wstring();
}

TEST(WaveFile, ReadsWellFormedFilesWhateverChunksComeFirst) {
    const WaveReading mono = readWaveFile(written(riff({format(), chunk("data", samples(5))})));
    ASSERT_TRUE(mono.sound);
    EXPECT_EQ(mono.sound->format.nSamplesPerSec, 22050u);
    EXPECT_EQ(mono.sound->samples, samples(5));

    // A LIST chunk before the format, stereo at 44,100 Hz, and an odd-sized chunk padded to even.
    Bytes list = chunk("LIST", Bytes{'I', 'N', 'F', 'O', 'a', 'b', 'c'});
    const WaveReading stereo =
        readWaveFile(written(riff({list, format(2, 44100), chunk("data", samples(8))})));
    ASSERT_TRUE(stereo.sound) << std::string(stereo.error.begin(), stereo.error.end());
    EXPECT_EQ(stereo.sound->format.nChannels, 2u);
    EXPECT_EQ(stereo.sound->samples, samples(8));
}

// 16-bit PCM as audio editors often save it: in the extensible format, and after an odd-sized LIST chunk
// written without its pad byte.
TEST(WaveFile, ReadsWhatAudioEditorsWrite) {
    // The 22 counts the bytes that follow it: 2 for the valid bits, 4 for the speakers and 16 for
    // the sub-format, whose first byte the caller chooses. The container stays at 16 bits whatever
    // validBits says.
    const auto extensible = [](std::uint16_t validBits, std::uint8_t subFormat) {
        Bytes b;
        put16(b, 0xFFFE);
        put16(b, 2);
        put32(b, 44100);
        put32(b, 44100 * 4);
        put16(b, 4);
        put16(b, 16);
        put16(b, 22);
        put16(b, validBits);
        put32(b, 3);  // front left and right
        append(b, Bytes{subFormat, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});
        return chunk("fmt ", b);
    };
    const WaveReading wide = readWaveFile(written(riff({extensible(16, 1), chunk("data", samples(8))})));
    ASSERT_TRUE(wide.sound) << std::string(wide.error.begin(), wide.error.end());
    // The file's own tag was 0xFFFE; the reader hands on plain PCM instead.
    EXPECT_EQ(wide.sound->format.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(wide.sound->format.nChannels, 2u);
    EXPECT_EQ(wide.sound->samples, samples(8));
    for (const Bytes& other : {extensible(12, 1), extensible(16, 3)}) {  // 12 valid bits; floating point
        EXPECT_EQ(readWaveFile(written(riff({other, chunk("data", samples(8))}))).error,
                  L"is not 16-bit PCM, mono or stereo, at 8000 to 48000 Hz");
    }

    // Built by hand, since chunk would add the pad byte. This one takes 15 bytes and the next
    // follows at once, where a reader that always skips to an even place would miss the start of
    // its name.
    Bytes unpadded;
    tag(unpadded, "LIST");
    put32(unpadded, 7);
    append(unpadded, Bytes{'I', 'N', 'F', 'O', 'a', 'b', 'c'});
    const WaveReading listed = readWaveFile(written(riff({format(), unpadded, chunk("data", samples(5))})));
    ASSERT_TRUE(listed.sound) << std::string(listed.error.begin(), listed.error.end());
    EXPECT_EQ(listed.sound->samples, samples(5));
}

// What is no sound file at all is refused before it is opened: a FIFO would block start-up, a device such
// as /dev/zero would be read for ever.
TEST(WaveFile, OpensOnlyRegularFilesOfASensibleSize) {
    const std::filesystem::path folder = std::filesystem::current_path() / "wave-special";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "fifo.wav").c_str(), 0600), 0);
    // The check has to judge what the link leads to, not the link itself.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.wav");
    std::ofstream(folder / "huge.wav") << "RIFF";
    std::filesystem::resize_file(folder / "huge.wav", kMaxWaveFileBytes + 1);
    std::ofstream(folder / "zeros.wav") << std::string(1 << 16, '\0');  // chunks of size 0, end to end
    const struct {
        const char* name;
        std::wstring error;
    } cases[] = {
        {"fifo.wav", L"is not a regular file (a pipe or a device)"},
        {"zero.wav", L"is not a regular file (a pipe or a device)"},
        {"huge.wav", L"is larger than 33 MiB"},
        {"zeros.wav", L"is not a RIFF WAVE file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readWaveFile((folder / c.name).wstring()).error, c.error);
    }
    std::wstring name = (folder / "fifo.wav").wstring();
    EXPECT_EQ(mmioOpenW(name.data(), nullptr, MMIO_READ), nullptr) << "the layer's own open never blocks";
    std::filesystem::remove_all(folder);
}

TEST(WaveFile, RefusesDamagedFilesWithTheirReason) {
    struct Case {
        const char* what;
        Bytes file;
        const wchar_t* error;
    };
    const Bytes data = chunk("data", samples(8));
    Bytes truncated = riff({format(), data});
    // The RIFF header with "WAVE" takes 12 bytes and the format chunk's header 8, so 30 bytes
    // leave 10 of the 16 format bytes.
    truncated.resize(30);
    // Three stereo samples are 6 bytes, one and a half frames of 4. Data claiming 400 bytes does
    // not fit in a RIFF claiming 60; claiming 4000 in a RIFF of 5000 it does, so only the file's
    // real length gives it away. The junk chunk's 0xFFFFFFF0 would be -16 as a signed 32-bit
    // offset and lead backwards; the skip must instead go past the end, so the format after it is
    // not found.
    const Case cases[] = {
        {"empty", {}, L"is not a RIFF WAVE file"},
        {"a RIFF of another form", chunk("RIFF", Bytes{'A', 'V', 'I', ' '}), L"is not a RIFF WAVE file"},
        {"no format", riff({data}), L"has no format chunk"},
        {"cut in the format", truncated, L"ends inside its format chunk"},
        {"8 bits", riff({format(1, 22050, 8), data}),
         L"is not 16-bit PCM, mono or stereo, at 8000 to 48000 Hz"},
        {"compressed", riff({format(1, 22050, 16, 2), data}),
         L"is not 16-bit PCM, mono or stereo, at 8000 to 48000 Hz"},
        {"six channels", riff({format(6), data}), L"is not 16-bit PCM, mono or stereo, at 8000 to 48000 Hz"},
        {"96 kHz", riff({format(1, 96000), data}), L"is not 16-bit PCM, mono or stereo, at 8000 to 48000 Hz"},
        {"no data", riff({format()}), L"has no data chunk"},
        {"empty data", riff({format(), chunk("data", {})}), L"has a data chunk of a wrong size"},
        {"half a stereo frame", riff({format(2), chunk("data", samples(3))}),
         L"has a data chunk of a wrong size"},
        {"data claiming 4 GiB", riff({format(), chunk("data", samples(8), 0xFFFFFFFE)}),
         L"has a data chunk of a wrong size"},
        {"data past the RIFF", riff({format(), chunk("data", samples(8), 400)}, 60),
         L"has a data chunk of a wrong size"},
        {"data past the file's end", riff({format(), chunk("data", samples(8), 4000)}, 5000),
         L"is shorter than its data chunk says"},
        {"a chunk skipping past the end", riff({chunk("junk", {}, 0xFFFFFFF0u), format(), data}),
         L"has no format chunk"},
    };
    // The exact reason is compared too, so a file refused at the wrong step also fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WaveReading reading = readWaveFile(written(c.file));
        EXPECT_FALSE(reading.sound);
        EXPECT_EQ(reading.error, c.error);
    }
    EXPECT_EQ(readWaveFile(L"no-such-file.wav").error, L"cannot be opened");
}

}  // namespace
