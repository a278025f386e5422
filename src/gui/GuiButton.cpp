/*
 * Resets a button to the standard look with the given pictures, place and command; its handler is
 * left as it was, so an attached one survives.
 */
#include "gui/GuiButton.h"

#include <utility>

void GuiButton::initButton(std::int32_t normalTexture, std::int32_t mouseOverTexture, std::int32_t left,
                           std::int32_t top, std::wstring commandText) {
    normalTextureId = normalTexture;
    mouseOverTextureId = mouseOverTexture;
    x = left;
    y = top;
    command = std::move(commandText);
    z = 0;
    alpha = 255;
    width = 200;
    height = 100;
    mouseOver = false;
}
