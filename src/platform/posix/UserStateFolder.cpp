#include <cstdlib>

#include "platform/GameFolder.h"

namespace {

// A relative XDG folder is ignored, as the XDG base directory rules ask.
std::filesystem::path xdgFolder(const char* variable, const char* homeDefault) {
    const char* set = std::getenv(variable);
    if (set && *set == '/') return std::filesystem::path(set) / "kivarro";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / homeDefault / "kivarro";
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
