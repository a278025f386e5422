#pragma once

#include <optional>

namespace replay {

// The process's resident memory now and at its peak, in KiB, as the kernel counts it.
struct ResidentMemory {
    long currentKiB = 0;
    long peakKiB = 0;
};
std::optional<ResidentMemory> residentMemory();

}  // namespace replay
