#pragma once

#include <cstdint>

// The game's screen in pixels: the menus, the world, the text and the pointer are laid out on it, and a
// window or a full screen of another size shows it scaled.
inline constexpr std::int32_t gameScreenWidth = 1024;
inline constexpr std::int32_t gameScreenHeight = 768;
