#pragma once

#include <cstdint>
#include <vector>

// The picture that follows the mouse; the input service writes x and y every frame.
struct GuiCursor {
    std::vector<std::int32_t> cursorTextureIds;
    std::int32_t activeTextureId = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t alpha = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};
