// On Linux, ALSA's own error handler writes eight "ALSA lib ..." lines to the terminal on a machine without a
// sound card while SDL looks for a device. The library SDL loads is the one loaded here (a library is loaded
// once per process), so a silent handler set now holds for SDL's calls. Where ALSA is not installed there is
// nothing to quiet.
#include "backends/window/quiet_audio_library.h"

#include <dlfcn.h>

namespace compat::detail {
namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAudioLibrary() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&ignoreAlsaError);
    // Kept loaded: the handler lives in it, and SDL uses the same copy.
}

}  // namespace compat::detail
