// Where the mixer's stream goes, as the backend has it: SDL's audio device, which pulls it from its own
// thread, or in headless mode nowhere but the optional capture, mixed on the game's thread as the virtual
// clock moves.
#pragma once

#include <memory>

#include "audio_mixer.h"

namespace compat::detail {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // The backend's output; null, with SDL's reason kept in SDL_GetError, when no device opens.
    static std::shared_ptr<AudioOutput> open();

    // Headless: mixes the samples of the virtual time gone by since the last call, so that what is mixed
    // depends on the clock alone. A change of a voice calls it first. Window mode: nothing to do.
    virtual void catchUp() {}
    // The device went away after it was opened (unplugged, or taken by the system): nothing is heard now.
    virtual bool deviceGone() { return false; }

    AudioMixer mixer;
};

}  // namespace compat::detail
