#pragma once

#include <numbers>

namespace assetgen {

// Half a turn, for the drawings' sines and angles.
inline constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace assetgen
