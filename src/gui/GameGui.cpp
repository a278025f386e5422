/*
 * Passes handler and highlight changes on to the screens, and queues the cursor's picture.
 */
#include "gui/GameGui.h"

#include "graphics/RenderList.h"

GuiScreen* GameGui::screenAt(std::int32_t index) const {
    // The sign is tested first, since a negative index cast to size_t would become huge.
    if (index < 0 || static_cast<std::size_t>(index) >= screens.size()) return nullptr;
    return screens[static_cast<std::size_t>(index)].get();
}

void GameGui::attachHandlerToAllButtons(ButtonEventHandler* handler) {
    for (auto& screen : screens) screen->attachHandler(handler);
}

void GameGui::dropHighlights() {
    for (auto& screen : screens) screen->dropHighlight();
}

void GameGui::addCursorToRenderList(RenderList& list) const {
    // Without a cursor nothing is queued.
    if (!cursor) return;
    list.addRenderItem(cursor->activeTextureId, cursor->x, cursor->y, cursor->z, cursor->alpha, cursor->width,
                       cursor->height);
}
