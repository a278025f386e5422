#include "audio_output.h"

#include <SDL.h>
#include <compat/testing.h>

#include <algorithm>
#include <vector>

#include "reset_hooks.h"

namespace compat::detail {
namespace {

// Small blocks keep an effect's delay short: 256 samples are 11.6 ms, and an effect waits at most for the
// block being mixed and the one queued before it.
constexpr Uint16 kDeviceBlockSamples = 256;

class SdlAudioOutput final : public AudioOutput {
public:
    bool start() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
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

bool soundCreationFails = false;
bool capturing = false;
std::vector<std::int16_t> captured;
std::weak_ptr<AudioOutput> liveHeadlessOutput;

class VirtualClockOutput final : public AudioOutput {
public:
    static constexpr std::uint64_t kBlockSamples = 4096;

    VirtualClockOutput() : startMillis(testing::clockMillis()) {}

    void catchUp() override {
        const std::uint64_t elapsed = testing::clockMillis() - startMillis;  // wraps as the clock does
        const std::uint64_t due = elapsed * AudioMixer::kRate / 1000;
        // In blocks, so that a long stretch of virtual time never needs a long buffer.
        while (mixed < due) {
            block.resize(static_cast<std::size_t>(std::min<std::uint64_t>(due - mixed, kBlockSamples)));
            mixer.render(block.data(), block.size());
            mixed += block.size();
            if (capturing) captured.insert(captured.end(), block.begin(), block.end());
        }
    }

private:
    std::uint32_t startMillis;
    std::uint64_t mixed = 0;
    std::vector<std::int16_t> block;
};

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::open() {
    if (soundCreationFails) {
        SDL_SetError("no audio device (as a test asked)");
        return nullptr;
    }
    if (hostMode() == HostMode::Headless) {
        auto output = std::make_shared<VirtualClockOutput>();
        liveHeadlessOutput = output;
        return output;
    }
    auto output = std::make_shared<SdlAudioOutput>();
    if (!output->start()) return nullptr;
    return output;
}

void resetSound() {
    soundCreationFails = false;
    capturing = false;
    captured.clear();
    captured.shrink_to_fit();
}

}  // namespace compat::detail

namespace compat::testing {

void failSoundCreation(bool fail) {
    detail::soundCreationFails = fail;
}
void captureSound(bool capture) {
    detail::capturing = capture;
}
const std::vector<std::int16_t>& capturedSound() {
    if (auto output = detail::liveHeadlessOutput.lock()) output->catchUp();
    return detail::captured;
}
unsigned soundSampleRate() {
    return detail::AudioMixer::kRate;
}

}  // namespace compat::testing
