// The audio drivers the window backend lets SDL try: SDL's own choice where the player named a driver or
// ALSA may play, else every driver but ALSA's and those SDL starts only when named, in SDL's order.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backends/window/audio_drivers.h"
#include "backends/window/audio_library.h"

namespace {

using compat::detail::audioDriversToTry;
using compat::detail::audioLibraryMayPlay;

// SDL 2.26's drivers as Debian builds them, in SDL's order.
const std::vector<std::string> debianDrivers{"pulseaudio", "alsa", "sndio", "pipewire",
                                             "dsp",        "disk", "dummy"};

compat::detail::AudioMachine machine(bool playerNamedDriver, bool alsaMayPlay,
                                     bool sndioDeviceNamed = false) {
    compat::detail::AudioMachine m;
    m.playerNamedDriver = playerNamedDriver;
    m.alsaMayPlay = alsaMayPlay;
    m.sndioDeviceNamed = sndioDeviceNamed;
    return m;
}

TEST(AudioDrivers, SdlChoosesWhereAlsaMayPlayOrThePlayerNamedADriver) {
    EXPECT_EQ(audioDriversToTry(machine(false, true), debianDrivers), std::nullopt);
    // The player's variable holds even where ALSA has nothing: a driver asked for by name, "dummy" included.
    EXPECT_EQ(audioDriversToTry(machine(true, false), debianDrivers), std::nullopt);
    EXPECT_EQ(audioDriversToTry(machine(true, true), debianDrivers), std::nullopt);
}

TEST(AudioDrivers, WithoutAlsaEveryOtherDriverInSdlsOrderButThoseOnlyNamed) {
    const struct {
        std::vector<std::string> sdl;
        bool sndioDeviceNamed;
        std::string tried;
    } cases[] = {
        {debianDrivers, false, "pulseaudio,pipewire,dsp"},
        // A sndio server named by the player may be on another machine.
        {debianDrivers, true, "pulseaudio,sndio,pipewire,dsp"},
        {{"pipewire", "pulseaudio", "alsa", "jack", "dsp", "disk", "dummy"},
         false,
         "pipewire,pulseaudio,jack,dsp"},
        // Nothing but ALSA and the drivers that play nowhere: nothing to try, the game plays silent.
        {{"alsa", "sndio", "disk", "dummy"}, false, ""},
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> tried =
            audioDriversToTry(machine(false, false, c.sndioDeviceNamed), c.sdl);
        ASSERT_TRUE(tried.has_value());
        EXPECT_EQ(*tried, c.tried);
    }
}

// ALSA asked as SDL would open it: AUDIODEV names the device. "null", in ALSA's own configuration, opens
// on any machine; a name it does not know opens nowhere, so only a card may then play.
class AlsaPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        compat::detail::quietAudioLibrary();
        if (const char* set = std::getenv("AUDIODEV")) before = set;
    }
    void TearDown() override {
        if (before)
            setenv("AUDIODEV", before->c_str(), 1);
        else
            unsetenv("AUDIODEV");
    }
    std::optional<std::string> before;
};

TEST_F(AlsaPlayback, ADeviceThatOpensMayPlayWithoutACard) {
    if (!std::filesystem::exists("/usr/share/alsa/alsa.conf")) GTEST_SKIP() << "ALSA is not installed";
    setenv("AUDIODEV", "null", 1);
    EXPECT_TRUE(audioLibraryMayPlay());
}

TEST_F(AlsaPlayback, NoCardAndNoDeviceThatOpensIsNothingToPlayOn) {
    if (!std::filesystem::exists("/usr/share/alsa/alsa.conf")) GTEST_SKIP() << "ALSA is not installed";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().starts_with("control"))
            GTEST_SKIP() << "this machine has a sound card";
    }
    setenv("AUDIODEV", "kivarro_no_such_device", 1);
    EXPECT_FALSE(audioLibraryMayPlay());
}

}  // namespace
