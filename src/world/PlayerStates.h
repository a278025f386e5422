#pragma once

#include <cstdint>

// The player character's animation states, numbered in the order its sprite type registers them. The
// animation step, the keyboard controls and the landing and collision rules all speak of them.
namespace playerState {
constexpr std::int32_t standingRight = 0;
constexpr std::int32_t runningRight = 1;
constexpr std::int32_t standingLeft = 2;
constexpr std::int32_t runningLeft = 3;
constexpr std::int32_t jumpingRight = 4;
constexpr std::int32_t jumpingLeft = 5;
constexpr std::int32_t attackingRight = 6;
constexpr std::int32_t attackingLeft = 7;
}  // namespace playerState
