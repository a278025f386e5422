/*
 * Picks the folder under LOCALAPPDATA, or under the temporary directory when that is unset or
 * empty.
 */
#include <cstdlib>

#include "platform/GameFolder.h"

std::filesystem::path userStateFolder() {
    const wchar_t* localAppData = _wgetenv(L"LOCALAPPDATA");
    if (localAppData && *localAppData) return std::filesystem::path(localAppData) / L"Kivarro";
    return std::filesystem::temp_directory_path() / L"Kivarro";
}
