// The sound files in the game folder: well-formed WAV the game can read, loud enough, never clipping, the
// effects starting at once and ending in silence, the music loops joining without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "picture_file.h"

namespace {

struct SoundFile {
    std::string path;
    bool music;
};

const SoundFile kSounds[] = {
    {"sounds/jump.wav", false},      {"sounds/strike.wav", false},    {"sounds/knock.wav", false},
    {"sounds/game_over.wav", false}, {"sounds/highlight.wav", false}, {"sounds/activate.wav", false},
    {"sounds/menu_music.wav", true}, {"sounds/play_music.wav", true},
};

constexpr int kMinusOneDbfs = 29204;  // 32768 * 10^(-1/20)

// The samples of a 44-byte-header mono 16-bit PCM file, read from the format; empty with a failure otherwise.
std::vector<int> readMonoPcm16(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> b = readBytes(path);
    if (b.size() < 44) {
        ADD_FAILURE() << path << " is too short";
        return {};
    }
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(le32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le32(b, 16), 16u);
    EXPECT_EQ(le16(b, 20), 1u);      // PCM
    EXPECT_EQ(le16(b, 22), 1u);      // mono
    EXPECT_EQ(le32(b, 24), 22050u);  // the mixer's rate
    EXPECT_EQ(le32(b, 28), 44100u);
    EXPECT_EQ(le16(b, 32), 2u);
    EXPECT_EQ(le16(b, 34), 16u);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(le32(b, 40), b.size() - 44);
    std::vector<int> samples;
    for (std::size_t at = 44; at + 1 < b.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(le16(b, at)));
    return samples;
}

TEST(Sounds, EveryFileIsPcmWithinFullScaleAndAudible) {
    for (const SoundFile& sound : kSounds) {
        SCOPED_TRACE(sound.path);
        const std::vector<int> samples = readMonoPcm16(std::filesystem::path(ASSETGEN_GAME_DIR) / sound.path);
        ASSERT_FALSE(samples.empty());
        int peak = 0;
        for (int s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_LT(peak, kMinusOneDbfs);
        // Every sound peaks above -20 dBFS, still heard; the music at -9 dBFS at most, so that an effect over
        // it stays under the mixer's soft limit.
        EXPECT_GT(peak, 3276);
        if (sound.music) {
            EXPECT_LE(peak, 11627);
        }
    }
}

TEST(Sounds, EffectsStartAtOnceAndEndInSilence) {
    for (const SoundFile& sound : kSounds) {
        if (sound.music) continue;
        SCOPED_TRACE(sound.path);
        const std::vector<int> samples = readMonoPcm16(std::filesystem::path(ASSETGEN_GAME_DIR) / sound.path);
        ASSERT_GT(samples.size(), 1000u);
        const auto loud =
            std::find_if(samples.begin(), samples.end(), [](int s) { return std::abs(s) > 1000; });
        EXPECT_LT(loud - samples.begin(), 221);  // within 10 ms
        EXPECT_LT(std::abs(samples.back()), 64);
    }
}

// The mix as players know it: the sounds of play (jump, strike, knock, game over) about equally loud and
// clearly above the music, the menus' click and highlight under them (the click is not the loudest sound),
// the two pieces of music alike. Loudness is the RMS over the whole file, in dBFS. And the music loops
// last at least 45 s each.
TEST(Sounds, TheMixIsBalancedAndTheLoopsAreLong) {
    std::map<std::string, double> rms;
    for (const SoundFile& sound : kSounds) {
        const std::vector<int> samples = readMonoPcm16(std::filesystem::path(ASSETGEN_GAME_DIR) / sound.path);
        ASSERT_FALSE(samples.empty()) << sound.path;
        double squares = 0;
        for (int s : samples) squares += double(s) * s;
        rms[sound.path] = 20 * std::log10(std::sqrt(squares / samples.size()) / 32768);
        std::printf("%s: %.1f dBFS RMS, %.2f s\n", sound.path.c_str(), rms[sound.path],
                    samples.size() / 22050.0);
        if (sound.music) {
            EXPECT_GE(samples.size(), 45u * 22050u) << sound.path;
        }
    }
    const double play[] = {rms["sounds/jump.wav"], rms["sounds/strike.wav"], rms["sounds/knock.wav"],
                           rms["sounds/game_over.wav"]};
    const double quietestPlay = *std::min_element(std::begin(play), std::end(play));
    const double loudestPlay = *std::max_element(std::begin(play), std::end(play));
    const double loudestMusic = std::max(rms["sounds/menu_music.wav"], rms["sounds/play_music.wav"]);
    EXPECT_LE(loudestPlay - quietestPlay, 2.0) << "the sounds of play alike";
    EXPECT_GE(quietestPlay - loudestMusic, 3.0) << "the sounds of play above the music";
    EXPECT_LE(quietestPlay - loudestMusic, 9.0) << "and the music still heard under them";
    EXPECT_LE(std::abs(rms["sounds/menu_music.wav"] - rms["sounds/play_music.wav"]), 1.5);
    EXPECT_LE(rms["sounds/activate.wav"], quietestPlay - 3) << "the click under the sounds of play";
    EXPECT_LT(rms["sounds/highlight.wav"], rms["sounds/activate.wav"]);
}

// Played in a loop, the step from the last sample to the first is no larger than the steps inside.
TEST(Sounds, MusicLoopsJoinWithoutASeam) {
    for (const SoundFile& sound : kSounds) {
        if (!sound.music) continue;
        SCOPED_TRACE(sound.path);
        const std::vector<int> samples = readMonoPcm16(std::filesystem::path(ASSETGEN_GAME_DIR) / sound.path);
        ASSERT_GT(samples.size(), 22050u * 4);
        std::vector<int> steps;
        for (std::size_t i = 1; i < samples.size(); ++i)
            steps.push_back(std::abs(samples[i] - samples[i - 1]));
        std::sort(steps.begin(), steps.end());
        const int typicalLargeStep = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(samples.front() - samples.back()), typicalLargeStep);
        // And the start is not silence the loop would have to wait through.
        int startPeak = 0;
        for (std::size_t i = 0; i < 2205; ++i) startPeak = std::max(startPeak, std::abs(samples[i]));
        EXPECT_GT(startPeak, 1000);
    }
}

}  // namespace
