/*
 * Chooses the game's per-user folders from environment variables, treating an empty variable like
 * one that is not set.
 */
#include <cstdlib>

#include "platform/GameFolder.h"

std::filesystem::path userStateFolder() {
    const wchar_t* localAppData = _wgetenv(L"LOCALAPPDATA");
    if (localAppData && *localAppData) return std::filesystem::path(localAppData) / L"Kivarro";
    // Throws if the system has no usable temporary folder.
    return std::filesystem::temp_directory_path() / L"Kivarro";
}

namespace {

std::filesystem::path roamingFolder() {
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData && *appData) return std::filesystem::path(appData) / L"Kivarro";
    // Without APPDATA, data and settings share the state folder.
    return userStateFolder();
}

}  // namespace

std::filesystem::path userDataFolder() {
    return roamingFolder();
}

std::filesystem::path userConfigFolder() {
    return roamingFolder();
}

// The path is not examined, so even a missing folder gets true.
bool ownedByUser(const std::filesystem::path&) {
    return true;
}
