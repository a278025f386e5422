// Headless sound: nowhere but the optional capture, mixed on the game's thread as the virtual clock moves, so
// that what is mixed depends on the clock alone.
#include <SDL.h>
#include <compat/testing.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio_output.h"
#include "backends/headless/headless_backend.h"
#include "state_reset.h"

namespace compat::detail {
namespace {

Resettable<bool> soundCreationFails{false};
Resettable<bool> capturing{false};
Resettable<bool> deviceRemoved{false};
Resettable<std::vector<std::int16_t>> captured;
// Kept through resets: it expires with the output it points at.
std::weak_ptr<AudioOutput> liveHeadlessOutput;

class VirtualClockOutput final : public AudioOutput {
public:
    static constexpr std::uint64_t kBlockSamples = 4096;

    VirtualClockOutput() : startMillis(testing::clockMillis()) {}

    void catchUp() override {
        const std::uint64_t elapsed = testing::clockMillis() - startMillis;  // wraps as the clock does
        const std::uint64_t due = elapsed * AudioMixer::kRate / 1000;
        if (!*capturing) {
            // Nobody hears it: the voices move on as mixing would move them, and nothing is mixed.
            if (mixed < due) mixer.advance(due - mixed);
            mixed = std::max(mixed, due);
            return;
        }
        // In blocks, so that a long stretch of virtual time never needs a long buffer.
        while (mixed < due) {
            block.resize(static_cast<std::size_t>(std::min<std::uint64_t>(due - mixed, kBlockSamples)));
            mixer.render(block.data(), block.size());
            mixed += block.size();
            captured->insert(captured->end(), block.begin(), block.end());
        }
    }

    bool deviceGone() override { return *deviceRemoved; }

private:
    std::uint32_t startMillis;
    std::uint64_t mixed = 0;
    std::vector<std::int16_t> block;
};

}  // namespace

std::shared_ptr<AudioOutput> HeadlessBackend::openAudio() {
    if (*soundCreationFails) {
        SDL_SetError("no audio device (as a test asked)");
        return nullptr;
    }
    auto output = std::make_shared<VirtualClockOutput>();
    liveHeadlessOutput = output;
    return output;
}

}  // namespace compat::detail

namespace compat::testing {

void failSoundCreation(bool fail) {
    *detail::soundCreationFails = fail;
}
void removeAudioDevice(bool removed) {
    *detail::deviceRemoved = removed;
}
void captureSound(bool capture) {
    *detail::capturing = capture;
}
const std::vector<std::int16_t>& capturedSound() {
    if (auto output = detail::liveHeadlessOutput.lock()) output->catchUp();
    return *detail::captured;
}
unsigned soundSampleRate() {
    return detail::AudioMixer::kRate;
}

}  // namespace compat::testing
