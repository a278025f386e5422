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
// one log line each, quoting no more than the first bytes of a long line.
Settings parseSettings(std::string_view text, std::vector<std::wstring>& problems);
// A new settings file of every setting.
std::string formatSettings(const Settings& settings);
// The settings file `text` with the lines of the settings that differ between `before` and `now` given
// their new values (or added at the end), and every other line as it was: the player's comments, keys this
// version does not know and changes another game made since are kept.
std::string rewriteSettings(std::string_view text, const Settings& before, const Settings& now);
