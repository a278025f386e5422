/*
 * Keeps the screens in a vector indexed by state number and passes handler and highlight changes
 * on to them.
 */
#include "gui/GameGui.h"

#include "graphics/RenderList.h"

void GameGui::setScreen(GameState state, std::unique_ptr<GuiScreen> screen) {
    const auto index = static_cast<std::size_t>(state);
    // Setting state 5 in an empty vector makes six slots, with 0 to 4 left null.
    if (screens.size() <= index) screens.resize(index + 1);
    screens[index] = std::move(screen);
}

GuiScreen* GameGui::screenAt(std::int32_t state) const {
    // The sign is tested first, because a negative state cast to size_t would become huge.
    if (state < 0 || static_cast<std::size_t>(state) >= screens.size()) return nullptr;
    return screens[static_cast<std::size_t>(state)].get();
}

void GameGui::attachHandlerToAllButtons(ButtonEventHandler* handler) {
    for (auto& screen : screens) screen->attachHandler(handler);
}

void GameGui::dropHighlights() {
    for (auto& screen : screens) screen->dropHighlight();
}

void GameGui::addCursorToRenderList(RenderList& list) const {
    if (!cursor) return;
    list.addRenderItem(cursor->activeTextureId, cursor->x, cursor->y, cursor->z, cursor->alpha, cursor->width,
                       cursor->height);
}
