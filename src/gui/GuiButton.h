#pragma once

#include <cstdint>
#include <string>

class ButtonEventHandler;

// A clickable picture with a command text, handed to its handler when clicked.
struct GuiButton {
    // Sets the textures, position and command; a standard button is 200 x 100, opaque, not marked.
    void initButton(std::int32_t normalTexture, std::int32_t mouseOverTexture, std::int32_t left,
                    std::int32_t top, std::wstring commandText);

    std::int32_t normalTextureId = 0;
    std::int32_t mouseOverTextureId = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t alpha = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool mouseOver = false;
    std::wstring command;
    ButtonEventHandler* handler = nullptr;  // not owned: one handler serves many buttons
};
