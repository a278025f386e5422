/*
 * Leaves the choice of sound output to the backend in use.
 */
#include "audio_output.h"

#include "backend.h"

namespace compat::detail {

std::shared_ptr<AudioOutput> AudioOutput::open() {
    return backend().openAudio();
}

}  // namespace compat::detail
