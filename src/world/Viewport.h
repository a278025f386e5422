#pragma once

#include <cstdint>

// The visible window into the level.
struct Viewport {
    std::int32_t x = 0;  // scroll position
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t screenX = 0;  // where the viewport's top-left corner is drawn on screen
    std::int32_t screenY = 0;
};
