#include "platform/GameFolder.h"

#include <windows.h>

#include <cstdio>
#include <system_error>

#include "core/LogFileOpen.h"
#include "core/WidePath.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* logName = "DebugOutput.txt";

// Opening for appending neither empties an old log nor, once removed again, leaves a new one behind; like
// the log itself, it never follows a link in the log's place.
bool canWrite(const fs::path& file) {
    std::error_code error;
    const bool existed = fs::exists(fs::symlink_status(file, error));
    std::FILE* probe = openLogFile(file, false);
    if (!probe) return false;
    std::fclose(probe);
    if (!existed) fs::remove(file, error);
    return true;
}
}  // namespace

std::vector<fs::path> gameFolderCandidates(const fs::path& workingFolder, const fs::path& executable) {
    std::vector<fs::path> candidates{workingFolder};
    if (!executable.empty()) {
        const fs::path executableFolder = executable.parent_path();
        candidates.push_back(executableFolder);
        // From /usr/bin/kivarro this gives /usr/share/kivarro; the ".." is resolved in the text
        // alone, without touching the disk.
        candidates.push_back((executableFolder / ".." / "share" / "kivarro").lexically_normal());
    }
    return candidates;
}

std::optional<fs::path> findGameFolder(const std::vector<fs::path>& candidates) {
    for (const fs::path& folder : candidates) {
        std::error_code error;
        if (fs::is_directory(folder / "textures", error)) return folder;
    }
    return std::nullopt;
}

bool isInstalledDataFolder(const fs::path& gameFolder, const fs::path& executable) {
    if (executable.empty()) return false;
    std::error_code error;
    const bool same = fs::equivalent(gameFolder, gameFolderCandidates({}, executable).back(), error);
    return same && !error;
}

fs::path chooseLogFile(const fs::path& gameFolder, const fs::path& stateFolder, bool installed) {
    // Only in a folder of the player's own: in anyone else's, another user could prepare the log's place.
    const fs::path inGameFolder = gameFolder / logName;
    if (!installed && ownedByUser(gameFolder) && canWrite(inGameFolder)) return inGameFolder;
    if (stateFolder.empty()) return {};
    std::error_code error;
    fs::create_directories(stateFolder, error);
    if (!ownedByUser(stateFolder)) return {};
    return stateFolder / logName;
}

fs::path executablePath() {
    std::wstring buffer(1024, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return pathFromWide(buffer.substr(0, length));
        buffer.resize(buffer.size() * 2);  // cut to fit: try a larger buffer
    }
}
