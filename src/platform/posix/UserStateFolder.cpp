#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/GameFolder.h"

namespace {

// A relative XDG folder is ignored, as the XDG base directory rules ask.
std::filesystem::path xdgFolder(const char* variable, const char* homeDefault) {
    const char* set = std::getenv(variable);
    if (set && *set == '/') return std::filesystem::path(set) / "kivarro";
    const char* home = std::getenv("HOME");
    // Without a home there is no such folder: a shared place such as /tmp would let another user prepare it.
    if (home && *home == '/') return std::filesystem::path(home) / homeDefault / "kivarro";
    return {};
}

}  // namespace

std::filesystem::path userStateFolder() {
    return xdgFolder("XDG_STATE_HOME", ".local/state");
}

std::filesystem::path userDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path userConfigFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

bool ownedByUser(const std::filesystem::path& folder) {
    struct stat facts {};
    return stat(folder.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode) && facts.st_uid == geteuid();
}
