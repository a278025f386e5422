#pragma once

#include <string>
#include <vector>

// What the player asked for when starting the game.
struct CommandLine {
    bool showHelp = false;
    bool showVersion = false;
    bool fullScreen = false;
    // --record FILE: the play is written there as a replay script, made absolute before the game moves to
    // its own folder.
    std::wstring recordFile;
    // Set when an argument is not understood: it is told in one line and the game does not start.
    std::wstring error;
};

// The arguments after the program's name. Options are matched whole; the first one not understood stops
// the reading.
CommandLine parseCommandLine(const std::vector<std::wstring>& arguments);

// The usage: the options, the keys and where the log goes.
std::wstring usageText(const std::wstring& logPlace);

// The one line an argument not understood gets: what is wrong, and where the options are listed.
std::wstring commandLineErrorLine(const std::wstring& error);

// "Kivarro 1.0.0".
std::wstring versionText();
