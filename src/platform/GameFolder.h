#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// Where the game looks for its files, in this order: the working folder, the executable's own folder, and
// the installed data folder ../share/kivarro beside the executable.
std::vector<std::filesystem::path> gameFolderCandidates(const std::filesystem::path& workingFolder,
                                                        const std::filesystem::path& executable);

// The first candidate that holds textures/, or none.
std::optional<std::filesystem::path> findGameFolder(const std::vector<std::filesystem::path>& candidates);

// Whether the game folder is the installed data folder, ../share/kivarro beside the executable, however it
// was reached (from the working folder too).
bool isInstalledDataFolder(const std::filesystem::path& gameFolder, const std::filesystem::path& executable);

// DebugOutput.txt in the game folder when the player owns it and it can be written there, as in a folder of
// one's own; else in the user's state folder, created when missing, when the player owns that. An
// installed game's data folder is never written, even by root, who owns and can write it: a package's
// folder holds only what the package put there. Empty when neither will do (no state folder, or one of
// another user's): no log is written.
std::filesystem::path chooseLogFile(const std::filesystem::path& gameFolder,
                                    const std::filesystem::path& stateFolder, bool installed = false);

// The running executable, as GetModuleFileNameW gives it; empty when it cannot be told.
std::filesystem::path executablePath();

// Where a user's programs keep their state: $XDG_STATE_HOME/kivarro (~/.local/state/kivarro) on Linux,
// %LOCALAPPDATA%\Kivarro on Windows. Empty on Linux without an absolute XDG_STATE_HOME or HOME: a shared
// place such as /tmp would let another user prepare it.
std::filesystem::path userStateFolder();

// Where a user's programs keep their data, the best scores: $XDG_DATA_HOME/kivarro (~/.local/share/kivarro)
// on Linux, %APPDATA%\Kivarro on Windows.
std::filesystem::path userDataFolder();
// Where a user's programs keep their settings: $XDG_CONFIG_HOME/kivarro (~/.config/kivarro) on Linux,
// %APPDATA%\Kivarro on Windows.
std::filesystem::path userConfigFolder();

// Whether the folder is one of the user running the game; always so on Windows, whose
// folders here are the user's profile's.
bool ownedByUser(const std::filesystem::path& folder);
