// What the game sounds like, mixed headless by the virtual clock and written by the replay's audio line:
// an effect where its pass is, the music looping without a seam, M silencing all, the same samples twice.
#include <compat/testing.h>
#include <compat/utf8.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ReplayHarness.h"
#include "core/Game.h"
#include "core/GameSound.h"
#include "platform/WaveFile.h"

namespace {

using Samples = std::vector<std::int16_t>;

Samples soundFile(const char* name) {
    const WaveReading reading =
        readWaveFile(std::wstring(L"sounds/") + std::wstring(name, name + std::strlen(name)));
    if (!reading.sound) {
        ADD_FAILURE() << name << " cannot be read";
        return {};
    }
    const auto& bytes = reading.sound->samples;
    Samples samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return samples;
}

Samples wavSamples(const std::string& path) {
    const std::string bytes = readFile(path);
    EXPECT_GE(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    Samples samples;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                                    (static_cast<std::uint8_t>(bytes[at + 1]) << 8)));
    return samples;
}

// Runs a script, noting how many samples were mixed at the end of each pass.
struct SoundRun {
    explicit SoundRun(const std::string& text) {
        replay::Replay run(scriptOf(text));
        run.afterPass = [this](const Game&, const replay::FrameFacts&) {
            mixedAtEndOf.push_back(compat::testing::capturedSound().size());
        };
        exitCode = run.run();
        EXPECT_TRUE(run.problems().empty());
    }
    // Where pass n begins in the mixed samples.
    std::size_t placeOfPass(std::size_t n) const { return n <= 1 ? 0 : mixedAtEndOf[n - 2]; }

    int exitCode = -1;
    std::vector<std::size_t> mixedAtEndOf;  // index 0: pass 1
};

// The start of the game in a script: Start clicked, the pointer taken off the buttons.
const std::string kStartPlay = "1 pointer 512 350\n2 button left down\n3 button left up\n4 pointer 1000 20\n";

// The offset in `mixed` within [from, to) where `effect` correlates best.
std::size_t bestMatch(const Samples& mixed, const Samples& effect, std::size_t from, std::size_t to) {
    std::size_t best = from;
    double bestScore = -1e300;
    for (std::size_t at = from; at < to && at + effect.size() <= mixed.size(); ++at) {
        double score = 0;
        for (std::size_t i = 0; i < effect.size(); i += 2) score += double(mixed[at + i]) * effect[i];
        if (score > bestScore) {
            bestScore = score;
            best = at;
        }
    }
    return best;
}

TEST(Sound, AJumpStartsItsSamplesAtItsPassAndNowhereElse) {
    OutputFolder out;
    const std::string withJump =
        kStartPlay + "60 key SPACE down\n61 key SPACE up\n100 audio " + (out / "jump.wav") + "\n";
    const std::string without = kStartPlay + "100 audio " + (out / "quiet.wav") + "\n";
    const SoundRun jumping(withJump);
    const SoundRun quiet(without);
    ASSERT_EQ(jumping.exitCode, 0);
    const Samples mixed = wavSamples(out / "jump.wav");
    const Samples music = wavSamples(out / "quiet.wav");
    const Samples jump = soundFile("jump.wav");
    ASSERT_EQ(mixed.size(), music.size());
    ASSERT_EQ(mixed.size(), jumping.mixedAtEndOf[99]);

    // Found by correlation over the music, within one pass of pass 60's place.
    const std::size_t place = jumping.placeOfPass(60);
    const std::size_t passLength = jumping.mixedAtEndOf[59] - place;
    const std::size_t found = bestMatch(mixed, jump, place - 22050 / 2, place + 22050 / 2);
    EXPECT_LE(found > place ? found - place : place - found, passLength);

    // Without the music under it: silence before the pass, then the jump's own samples exactly, where the
    // sum stays below the mixer's soft limit (-2.5 dBFS); above it, bent towards full scale and short of it.
    for (std::size_t i = 0; i < place; ++i) ASSERT_EQ(mixed[i], music[i]) << "at " << i;
    for (std::size_t i = 0; i < jump.size(); ++i) {
        const int sum = music[place + i] + jump[i];
        if (std::abs(sum) <= 24576) {
            ASSERT_NEAR(mixed[place + i], sum, 1) << "at " << i;
        } else {
            ASSERT_LT(std::abs(mixed[place + i]), std::min(std::abs(sum), 32767)) << "at " << i;
            ASSERT_GT(std::abs(mixed[place + i]), 24576) << "at " << i;
        }
    }
    for (std::size_t i = place + jump.size(); i < mixed.size(); ++i)
        ASSERT_EQ(mixed[i], music[i]) << "at " << i;
}

TEST(Sound, TheMenuMusicLoopsWithoutASeam) {
    OutputFolder out;
    // The pointer off every button: nothing but the music, for more than two rounds of it.
    const SoundRun menu("1 pointer 1000 20\n3400 audio " + out / "menu.wav" + "\n");
    const Samples mixed = wavSamples(out / "menu.wav");
    const Samples loop = soundFile("menu_music.wav");
    ASSERT_GT(mixed.size(), 2 * loop.size() + 1000);
    for (std::size_t i = 0; i < mixed.size(); ++i) ASSERT_EQ(mixed[i], loop[i % loop.size()]) << "at " << i;
}

// The options' two volume lines: the music at half its loudness (-6 dB), the effects off.
TEST(Sound, TheVolumesOfTheEffectsAndTheMusicAreSetApart) {
    OutputFolder out;
    replay::Replay run(scriptOf("1 pointer 1000 20\n20 pointer 512 350\n40 pointer 512 450\n200 audio " +
                                out / "menu.wav" + "\n"));
    run.beforeFirstPass = [](Game& game) {
        game.sound->setMusicVolume(50);
        game.sound->setEffectsVolume(0);
    };
    ASSERT_EQ(run.run(), 0);
    const Samples mixed = wavSamples(out / "menu.wav");
    const Samples loop = soundFile("menu_music.wav");
    ASSERT_GT(mixed.size(), 22050u * 5);
    for (std::size_t i = 0; i < mixed.size(); ++i)  // no highlight heard, the music at a gain of 0.5
        ASSERT_NEAR(mixed[i], loop[i % loop.size()] / 2.0, 1.0) << "at " << i;
}

TEST(Sound, MSilencesEverythingUntilPressedAgain) {
    OutputFolder out;
    const SoundRun run(kStartPlay + "40 key M down\n41 key M up\n50 key SPACE down\n51 key SPACE up\n" +
                       "60 dump " + out / "off.json" + "\n80 key M down\n81 key M up\n100 audio " +
                       out / "all.wav" + "\n");
    const Samples mixed = wavSamples(out / "all.wav");
    const std::size_t off = run.placeOfPass(41);  // the pass after M, once the mixer has let go of the music
    const std::size_t on = run.placeOfPass(80);
    int loudBefore = 0;
    for (std::size_t i = off - 4410; i < off - 1; ++i)
        loudBefore = std::max(loudBefore, std::abs(int{mixed[i]}));
    EXPECT_GT(loudBefore, 500);
    for (std::size_t i = off; i < on; ++i) ASSERT_EQ(mixed[i], 0) << "at " << i;
    int loudAfter = 0;
    for (std::size_t i = on; i < mixed.size(); ++i) loudAfter = std::max(loudAfter, std::abs(int{mixed[i]}));
    EXPECT_GT(loudAfter, 500);
    const std::string dump = readFile(out / "off.json");
    EXPECT_NE(dump.find("\"soundOff\":true"), std::string::npos) << dump;
}

TEST(Sound, TheDumpListsTheEffectsOfItsPass) {
    OutputFolder out;
    const SoundRun run(kStartPlay + "60 key SPACE down\n60 dump " + out / "jump.json" + "\n61 dump " +
                       out / "after.json" + "\n");
    EXPECT_NE(readFile(out / "jump.json").find("\"sounds\":[\"jump\"]"), std::string::npos);
    EXPECT_NE(readFile(out / "after.json").find("\"sounds\":[]"), std::string::npos);
}

TEST(Sound, TheSameScriptGivesTheSameSamplesTwice) {
    OutputFolder out;
    const std::string script =
        kStartPlay + "20 key D down\n30 key SPACE down\n31 key SPACE up\n" +
        "35 button left down\n36 button left up\n60 key ESCAPE down\n61 key ESCAPE up\n";
    SoundRun first(script + "90 audio " + out / "first.wav" + "\n");
    SoundRun second(script + "90 audio " + out / "second.wav" + "\n");
    const std::string a = readFile(out / "first.wav");
    ASSERT_GT(a.size(), 44u + 22050u);
    EXPECT_TRUE(a == readFile(out / "second.wav"));
}

}  // namespace

namespace {

// An audio device that goes away in play (a headset unplugged): one log line, and the game goes on, silent.
TEST(Sound, ADeviceGoneInPlayIsSaidOnceAndTheGamePlaysOn) {
    OutputFolder out;
    replay::Replay run(scriptOf(kStartPlay + "50 key SPACE down\n51 key SPACE up\n70 key SPACE down\n" +
                                "71 key SPACE up\n90 stop\n"));
    run.logFile = compat::fromUtf8((out / "log.txt").c_str());
    run.afterPass = [](const Game&, const replay::FrameFacts& facts) {
        if (facts.pass == 40) compat::testing::removeAudioDevice(true);
    };
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(run.passesRun(), 90u);
    const std::string log = readFile(out / "log.txt");
    const std::string said = "Sound is off: the audio device went away (";
    const std::size_t first = log.find(said);
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(said, first + 1), std::string::npos) << "said once: " << log;
}

}  // namespace
