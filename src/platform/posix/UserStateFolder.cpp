#include <cstdlib>

#include "platform/GameFolder.h"

std::filesystem::path userStateFolder() {
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory rules ask.
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    if (stateHome && *stateHome == '/') return std::filesystem::path(stateHome) / "kivarro";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / ".local" / "state" / "kivarro";
}
