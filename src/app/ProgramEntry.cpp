/*
 * Takes the program from its arguments to an exit code. Bad arguments and the version are answered
 * first, as they need no files; then the game folder is looked for and made the current one, and
 * the log's place is chosen. The usage comes only after that, because it names where the log goes.
 * What is left is checked and handed to runKivarro together with the files for scores and
 * settings.
 */
#include "app/ProgramEntry.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/CommandLine.h"
#include "app/ConsoleText.h"
#include "app/KivarroStartUp.h"
#include "core/WidePath.h"
#include "platform/GameFolder.h"
#include "platform/OpenPlayerFiles.h"

namespace fs = std::filesystem;

namespace {

// Each folder starts with its own line break, so the list can follow a colon directly; no folders
// give an empty text.
std::wstring listOf(const std::vector<fs::path>& folders) {
    std::wstring list;
    for (const fs::path& folder : folders) list += L"\n    " + shownPath(folder);
    return list;
}

void reportMissingFolder(const std::vector<fs::path>& searched) {
    const std::wstring text = L"The game's files are not found: none of these folders holds textures/:" +
                              listOf(searched) + L"\nStart the game from its own folder.";
    printText(stderr, L"Kivarro: " + text + L"\n");
    MessageBoxW(nullptr, text.c_str(), L"Kivarro cannot start", MB_OK | MB_ICONERROR);
}

constexpr const wchar_t* noLogReason =
    L"the game's folder cannot be written, and there is no state folder of the player's own for it.";

// Without a home there is no such folder, and no file in it: a bare name would land in the game folder.
fs::path inFolder(const fs::path& folder, const char* name) {
    return folder.empty() ? fs::path() : folder / name;
}

}  // namespace

// The order of the checks decides between options, not their order on the line: an unknown option
// wins over --version, and --version wins over --help.
int kivarroMain(HINSTANCE instance, int showCommand, const std::vector<std::wstring>& arguments) {
    const CommandLine commandLine = parseCommandLine(arguments);
    if (!commandLine.error.empty()) {
        printText(stderr, commandLineErrorLine(commandLine.error));
        return 2;
    }
    if (commandLine.showVersion) {
        printText(stdout, versionText() + L"\n");
        return 0;
    }

    // Before anything is read: every path of the game is relative to its folder.
    std::error_code error;
    // Taken while the current folder is still the one the player started in; it changes as soon as
    // the game folder is found.
    const std::vector<fs::path> candidates = gameFolderCandidates(fs::current_path(error), executablePath());
    const std::optional<fs::path> gameFolder = findGameFolder(candidates);
    if (gameFolder) fs::current_path(*gameFolder, error);
    const fs::path stateFolder = userStateFolder();
    // An empty path means that no log is written, which the usage and the warning further down
    // both test for.
    const fs::path logFile = gameFolder ? chooseLogFile(*gameFolder, stateFolder,
                                                        isInstalledDataFolder(*gameFolder, executablePath()))
                                        : fs::path();
    const std::wstring stateText = stateFolder.empty() ? L"nowhere (no HOME is set)" : shownPath(stateFolder);

    if (commandLine.showHelp) {
        // Three cases: without a game folder both possible places are named; with one but an empty
        // log path the reason is given; otherwise the log's own path is shown.
        printText(stdout, usageText(!gameFolder ? L"the game's folder, or " + stateText +
                                                      L" when that cannot be written"
                                    : logFile.empty() ? std::wstring(L"nowhere: ") + noLogReason
                                                      : shownPath(logFile)));
        return 0;
    }
    // By now --help has been answered, so it works without the game's files. From here on
    // gameFolder holds a value and may be dereferenced.
    if (!gameFolder) {
        reportMissingFolder(candidates);
        return 1;
    }
    // The game keeps its paths as wide text: a folder whose name is no text cannot be told to it.
    const std::optional<std::wstring> logText = wideFromPath(logFile);
    if (!wideFromPath(*gameFolder) || !logText) {
        printText(stderr, L"Kivarro: the game's folder " + shownPath(*gameFolder) +
                              L" has a name that is not UTF-8 text. Move or rename the folder.\n");
        return 1;
    }
    // Only a warning: DebugLog opens nothing for an empty name and drops every write, so the game
    // still plays.
    if (logFile.empty())
        printText(stderr, std::wstring(L"Kivarro: no log is written: ") + noLogReason + L"\n");
    const fs::path scoresFile = inFolder(userDataFolder(), "scores");
    const fs::path settingsFile = inFolder(userConfigFolder(), "settings.ini");
    if (scoresFile.empty() || settingsFile.empty())
        printText(stderr,
                  L"Kivarro: the best scores and settings are not kept: there is no home folder (HOME).\n");
    return runKivarro(instance, showCommand, commandLine, *logText,
                      openPlayerFiles(scoresFile, settingsFile));
}
