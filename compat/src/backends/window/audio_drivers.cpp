/*
 * Turns SDL's driver list into the text of its driver hint, in one pass that keeps SDL's order.
 */
#include "backends/window/audio_drivers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace compat::detail {

std::optional<std::string> audioDriversToTry(const AudioMachine& machine,
                                             const std::vector<std::string>& sdlDrivers) {
    if (machine.playerNamedDriver || machine.alsaMayPlay) return std::nullopt;
    constexpr std::array<std::string_view, 3> playNowhere{"alsa", "disk", "dummy"};
    std::string drivers;
    for (const std::string& driver : sdlDrivers) {
        if (std::find(playNowhere.begin(), playNowhere.end(), driver) != playNowhere.end()) continue;
        // Its own library would say on the terminal that ALSA opens nothing.
        if (driver == "sndio" && !machine.sndioDeviceNamed) continue;
        // The comma goes before each name but the first kept: pulseaudio, alsa, sndio, dummy gives
        // "pulseaudio,sndio" with AUDIODEVICE set, "pulseaudio" without.
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    return drivers;
}

}  // namespace compat::detail
