// On Linux, ALSA's own error handler writes eight "ALSA lib ..." lines to the terminal on a machine without a
// sound card while SDL looks for a device. The library SDL loads is the one loaded here (a library is loaded
// once per process), so a silent handler set now holds for SDL's calls. Where ALSA is not installed there is
// nothing to quiet, and nothing to play on through it.
#include "backends/window/audio_library.h"

#include <dlfcn.h>

#include <cstdlib>

namespace compat::detail {
namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Kept loaded: the handler lives in it, and SDL uses the same copy.
void* alsaLibrary() {
    return dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
}

}  // namespace

void quietAudioLibrary() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = alsaLibrary();
    if (!alsa) return;
    auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&ignoreAlsaError);
}

bool audioLibraryMayPlay() {
    void* alsa = alsaLibrary();
    if (!alsa) return false;
    auto nextCard = reinterpret_cast<int (*)(int*)>(dlsym(alsa, "snd_card_next"));
    auto openPcm = reinterpret_cast<int (*)(void**, const char*, int, int)>(dlsym(alsa, "snd_pcm_open"));
    auto closePcm = reinterpret_cast<int (*)(void*)>(dlsym(alsa, "snd_pcm_close"));
    // A library without these is none we know: SDL is left to find out.
    if (!nextCard || !openPcm || !closePcm) return true;
    int card = -1;
    if (nextCard(&card) != 0 || card >= 0) return true;
    // No card: the device SDL would open (AUDIODEV, or ALSA's default) may still lead somewhere, to a sound
    // server through a plugin or to one the player configured. Opened without waiting, for playback, and
    // closed at once.
    constexpr int playback = 0;
    constexpr int withoutWaiting = 1;
    const char* named = std::getenv("AUDIODEV");
    void* device = nullptr;
    if (openPcm(&device, named && *named ? named : "default", playback, withoutWaiting) != 0) return false;
    closePcm(device);
    return true;
}

}  // namespace compat::detail
