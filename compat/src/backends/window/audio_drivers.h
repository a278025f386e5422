// Which of SDL's audio drivers the window backend lets SDL try.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace compat::detail {

// What decides the drivers: the player's choice, and whether ALSA may play.
struct AudioMachine {
    // SDL_AUDIODRIVER is set.
    bool playerNamedDriver = false;
    // ALSA has a card, or its device opens (audioLibraryMayPlay).
    bool alsaMayPlay = true;
    // sndio's AUDIODEVICE names a device: sndio on Linux plays through ALSA otherwise.
    bool sndioDeviceNamed = false;
};

// For SDL's audio driver hint, given SDL's drivers in its own order: nothing (SDL's own choice: the
// player's SDL_AUDIODRIVER, or every driver in turn) where the player named one or ALSA may play; else
// every driver but those that would only reach ALSA and those SDL starts only when named ("disk" writes a
// file, "dummy" plays nowhere), joined by commas, and an empty text where none is left to try.
std::optional<std::string> audioDriversToTry(const AudioMachine& machine,
                                             const std::vector<std::string>& sdlDrivers);

}  // namespace compat::detail
