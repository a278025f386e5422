/*
 * Runs a screen's buttons for both mouse and keyboard, which share the mouseOver flag: it selects
 * the texture drawn and the button that fireButtonCommand fires. While a keyboard highlight is set
 * it decides that flag, and the pointer's position is ignored. Overlays are queued before buttons,
 * so the buttons are drawn over them.
 */
#include "gui/GuiScreen.h"

#include <algorithm>
#include <numeric>

#include "core/EventHandlers.h"
#include "graphics/RenderList.h"

namespace {

// A button is kept alive through its handler's call: the command may refill the screen that holds it.
bool fire(const std::shared_ptr<GuiButton>& button, Game& game) {
    if (!button) return false;
    const std::shared_ptr<GuiButton> kept = button;
    if (kept->handler) kept->handler->handleCommand(game, kept->command);
    return true;
}

}  // namespace

void GuiScreen::attachHandler(ButtonEventHandler* handler) {
    for (auto& button : buttons) button->handler = handler;
}

void GuiScreen::clear() {
    buttons.clear();
    overlays.clear();
    highlighted.reset();
}

void GuiScreen::updateMouseOver(std::int32_t x, std::int32_t y) {
    if (highlighted) {
        markHighlighted();
        return;
    }
    for (auto& button : buttons) {
        // Both edges count: a button at x 100 with width 200 covers 100 to 300. Buttons that touch
        // can both be marked, and fireButtonCommand then takes the first.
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

void GuiScreen::moveHighlight(int step) {
    if (buttons.empty()) return;
    // Sorts indices by row, then by column, and leaves the buttons in place, since highlighted is
    // an index into their own order.
    std::vector<std::size_t> order(buttons.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const GuiButton& first = *buttons[a];
        const GuiButton& second = *buttons[b];
        return first.y != second.y ? first.y < second.y : first.x < second.x;
    });
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t position = step > 0 ? 0 : count - 1;
    const auto first =
        firstHighlight ? std::find(buttons.begin(), buttons.end(), firstHighlight) : buttons.end();
    // Without a highlight, a forward step starts at firstHighlight if it is among the buttons,
    // otherwise at the top; a backward step starts at the last button.
    if (!highlighted && step > 0 && first != buttons.end()) {
        const auto start = static_cast<std::size_t>(first - buttons.begin());
        position = std::find(order.begin(), order.end(), start) - order.begin();
    } else if (highlighted) {
        const auto current = std::find(order.begin(), order.end(), *highlighted) - order.begin();
        // Adding count keeps a step back from the first button in range: with 4 buttons, (-1 % 4 +
        // 4) % 4 is 3, the last.
        position = ((current + (step > 0 ? 1 : -1)) % count + count) % count;
    }
    highlighted = order[static_cast<std::size_t>(position)];
    markHighlighted();
}

// Needs highlighted to be set; clears the flag on the other buttons.
void GuiScreen::markHighlighted() {
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->mouseOver = i == *highlighted;
}

bool GuiScreen::fireHighlightedCommand(Game& game) {
    if (!highlighted || *highlighted >= buttons.size()) return false;
    return fire(buttons[*highlighted], game);
}

bool GuiScreen::fireCancelCommand(Game& game) {
    return fire(cancelButton, game);
}

void GuiScreen::addToRenderList(RenderList& list) const {
    for (const GuiOverlay& o : overlays)
        list.addRenderItem(o.textureId, o.x, o.y, o.z, o.alpha, o.width, o.height);
    for (const auto& b : buttons) {
        const std::int32_t texture = b->mouseOver ? b->mouseOverTextureId : b->normalTextureId;
        list.addRenderItem(texture, b->x, b->y, b->z, b->alpha, b->width, b->height);
    }
}
