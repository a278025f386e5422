#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/EventHandlers.h"
#include "gui/GuiButton.h"
#include "gui/GuiOverlay.h"

class Game;
class RenderList;

// One screen of overlays and buttons. A button may sit on several screens (the shared "Quit"), so screens
// share their buttons.
class GuiScreen {
public:
    void addButton(std::shared_ptr<GuiButton> button) { buttons.push_back(std::move(button)); }
    void addOverlay(const GuiOverlay& overlay) { overlays.push_back(overlay); }
    void attachHandler(ButtonEventHandler* handler);
    // Keeps a handler made for this screen's buttons alive; the one kept before is released.
    void keepHandler(std::unique_ptr<ButtonEventHandler> handler) { ownHandler = std::move(handler); }
    // Empties both lists, so a screen filled during play can be filled again from scratch.
    void clear();

    // Marks every button whose rectangle holds the point, both edges included.
    void updateMouseOver(std::int32_t x, std::int32_t y);
    // Passes the first marked button's command to its handler; false when no button is marked.
    bool fireButtonCommand(Game& game);
    // Queues the overlays, then the buttons with their normal or mouse-over picture.
    void addToRenderList(RenderList& list) const;

    std::vector<std::shared_ptr<GuiButton>> buttons;
    std::vector<GuiOverlay> overlays;

private:
    std::unique_ptr<ButtonEventHandler> ownHandler;
};
