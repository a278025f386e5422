// The mixer's stream to SDL's audio device, which pulls it from its own thread.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio_output.h"
#include "backends/window/audio_drivers.h"
#include "backends/window/audio_library.h"
#include "backends/window/window_backend.h"

namespace compat::detail {
namespace {

// Small blocks keep an effect's delay short: 256 samples are 11.6 ms, and an effect waits at most for the
// block being mixed and the one queued before it.
constexpr Uint16 kDeviceBlockSamples = 256;

std::vector<std::string> sdlAudioDrivers() {
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) drivers.emplace_back(SDL_GetAudioDriver(i));
    return drivers;
}

// Where ALSA has nothing to play on, SDL is kept from starting it: that driver's thread watching for
// devices would be stopped when the audio is given up, and stopping it can hold the first frame back by as
// long as the thread sleeps between its looks (100 ms). False where no driver is left to try.
bool chooseAudioDrivers() {
    // The hint is the game's alone (the player's choice is the variable), and a card may have come since
    // the last time.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    AudioMachine machine;
    machine.playerNamedDriver = std::getenv("SDL_AUDIODRIVER") != nullptr;
    // Not asked where the player chose: ALSA reads its configuration to open a device.
    machine.alsaMayPlay = !machine.playerNamedDriver && audioLibraryMayPlay();
    machine.sndioDeviceNamed = std::getenv("AUDIODEVICE") != nullptr;
    const std::optional<std::string> drivers = audioDriversToTry(machine, sdlAudioDrivers());
    if (!drivers) return true;
    if (drivers->empty()) return false;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers->c_str());
    return true;
}

class SdlAudioOutput final : public AudioOutput {
public:
    bool start() {
        quietAudioLibrary();
        if (!chooseAudioDrivers() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        initialised = true;
        SDL_AudioSpec wanted{};
        wanted.freq = static_cast<int>(AudioMixer::kRate);
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = kDeviceBlockSamples;
        wanted.callback = &SdlAudioOutput::fill;
        wanted.userdata = this;
        // No changes allowed: SDL converts to whatever the device takes.
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0) return false;
        SDL_PauseAudioDevice(device, 0);
        return true;
    }
    // SDL stops a device that is disconnected, and this one was started when opened.
    bool deviceGone() override {
        return device != 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
    }
    ~SdlAudioOutput() override {
        if (device != 0) SDL_CloseAudioDevice(device);
        if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void SDLCALL fill(void* self, Uint8* stream, int length) {
        auto* output = static_cast<SdlAudioOutput*>(self);
        output->mixer.render(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 2);
    }

    SDL_AudioDeviceID device = 0;
    bool initialised = false;
};

}  // namespace

std::shared_ptr<AudioOutput> WindowBackend::openAudio() {
    auto output = std::make_shared<SdlAudioOutput>();
    if (!output->start()) return nullptr;
    return output;
}

}  // namespace compat::detail
