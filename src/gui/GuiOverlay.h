#pragma once

#include <cstdint>

// A large static picture of a screen.
struct GuiOverlay {
    std::int32_t textureId = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t alpha = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};
