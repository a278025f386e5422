#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/records/KeyBindings.h"

// The player's settings, as the settings file keeps them.
struct Settings {
    int soundVolume = 100;  // 0 ... 100
    int musicVolume = 100;
    bool fullScreen = false;  // at start
    KeyBindings keys;

    bool operator==(const Settings&) const = default;
};

// The settings of a settings file's "key = value" lines; blank lines and lines starting with '#' or ';'
// are skipped. A line that is not understood leaves its setting at the default and is told in `problems`,
// one log line each.
Settings parseSettings(std::string_view text, std::vector<std::wstring>& problems);
std::string formatSettings(const Settings& settings);
