/*
 * Hands the raw fuzz bytes, embedded zeros included, to the replay script parser.
 */
#include <string>

#include "FuzzTargets.h"
#include "ReplayScript.h"

namespace fuzz {

void replayScript(const std::uint8_t* data, std::size_t size) {
    replay::parseScript(std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz
