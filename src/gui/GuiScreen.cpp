#include "gui/GuiScreen.h"

#include "core/EventHandlers.h"
#include "graphics/RenderList.h"

void GuiScreen::attachHandler(ButtonEventHandler* handler) {
    for (auto& button : buttons) button->handler = handler;
}

void GuiScreen::clear() {
    buttons.clear();
    overlays.clear();
}

void GuiScreen::updateMouseOver(std::int32_t x, std::int32_t y) {
    for (auto& button : buttons) {
        button->mouseOver = button->x <= x && x <= button->x + button->width && button->y <= y &&
                            y <= button->y + button->height;
    }
}

bool GuiScreen::fireButtonCommand(Game& game) {
    for (auto& button : buttons) {
        if (!button->mouseOver) continue;
        if (button->handler) button->handler->handleCommand(game, button->command);
        return true;
    }
    return false;
}

void GuiScreen::addToRenderList(RenderList& list) const {
    for (const GuiOverlay& o : overlays)
        list.addRenderItem(o.textureId, o.x, o.y, o.z, o.alpha, o.width, o.height);
    for (const auto& b : buttons) {
        const std::int32_t texture = b->mouseOver ? b->mouseOverTextureId : b->normalTextureId;
        list.addRenderItem(texture, b->x, b->y, b->z, b->alpha, b->width, b->height);
    }
}
