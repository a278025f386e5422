/*
 * Searches /proc/self/status for two figures and returns them only when both turned up; if the
 * file cannot be opened, the result is empty.
 */
#include "ProcessMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace replay {

std::optional<ResidentMemory> residentMemory() {
    std::ifstream status("/proc/self/status");
    ResidentMemory memory;
    bool current = false;
    bool peak = false;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        long kiB = 0;
        // Lines whose second field does not start with a number are skipped.
        if (!(fields >> name >> kiB)) continue;
        if (name == "VmRSS:") {
            memory.currentKiB = kiB;
            current = true;
        } else if (name == "VmHWM:") {
            memory.peakKiB = kiB;
            peak = true;
        }
    }
    if (!current || !peak) return std::nullopt;
    return memory;
}

}  // namespace replay
