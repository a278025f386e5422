#include "app/ProgramEntry.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/CommandLine.h"
#include "app/KivarroStartUp.h"
#include "platform/FolderPlayerFiles.h"
#include "platform/GameFolder.h"

namespace fs = std::filesystem;

namespace {

void printText(std::FILE* stream, const std::wstring& text) {
    std::fputws(text.c_str(), stream);
    std::fflush(stream);
}

std::wstring listOf(const std::vector<fs::path>& folders) {
    std::wstring list;
    for (const fs::path& folder : folders) list += L"\n    " + folder.wstring();
    return list;
}

void reportMissingFolder(const std::vector<fs::path>& searched) {
    const std::wstring text = L"The game's files are not found: none of these folders holds textures/:" +
                              listOf(searched) + L"\nStart the game from its own folder.";
    printText(stderr, L"Kivarro: " + text + L"\n");
    MessageBoxW(nullptr, text.c_str(), L"Kivarro cannot start", MB_OK | MB_ICONERROR);
}

}  // namespace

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
    const std::vector<fs::path> candidates = gameFolderCandidates(fs::current_path(error), executablePath());
    const std::optional<fs::path> gameFolder = findGameFolder(candidates);
    if (gameFolder) fs::current_path(*gameFolder, error);
    const fs::path logFile = gameFolder ? chooseLogFile(*gameFolder, userStateFolder()) : fs::path();

    if (commandLine.showHelp) {
        printText(stdout, usageText(gameFolder ? logFile.wstring()
                                               : L"the game's folder, or " + userStateFolder().wstring() +
                                                     L" when that cannot be written"));
        return 0;
    }
    if (!gameFolder) {
        reportMissingFolder(candidates);
        return 1;
    }
    return runKivarro(instance, showCommand, commandLine, logFile.wstring(),
                      std::make_unique<FolderPlayerFiles>(userDataFolder() / "scores",
                                                          userConfigFolder() / "settings.ini"));
}
