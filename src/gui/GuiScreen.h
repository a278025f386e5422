#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/EventHandlers.h"
#include "gui/GuiButton.h"
#include "gui/GuiOverlay.h"
#include "gui/MenuKeyGate.h"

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

    // Marks every button whose rectangle holds the point, both edges included; while a button is
    // highlighted from the keyboard, marks that one alone.
    void updateMouseOver(std::int32_t x, std::int32_t y);

    // Moves the highlight one button on (step 1) or back (step -1) in on-screen order, top to bottom, then
    // left to right, round at the ends. Without a highlight, on takes the first button and back the last;
    // on a screen with a first button of its own, on takes that one.
    void moveHighlight(int step);
    // The button the keyboard starts from: the main menu's "Start", though "Options" is drawn above it.
    void setFirstHighlight(std::shared_ptr<GuiButton> button) { firstHighlight = std::move(button); }
    // The mouse takes over again; the marks stay until the next updateMouseOver.
    void dropHighlight() { highlighted.reset(); }
    bool hasHighlight() const { return highlighted.has_value(); }
    // Hands the highlighted button's command to its handler, as a click would; false when none is.
    bool fireHighlightedCommand(Game& game);
    // Hands the command of the button Escape stands for to its handler; false when the screen has none.
    bool fireCancelCommand(Game& game);
    // The button Escape stands for: the information screens' "Quit".
    void setCancelButton(std::shared_ptr<GuiButton> button) { cancelButton = std::move(button); }
    // Passes the first marked button's command to its handler; false when no button is marked.
    bool fireButtonCommand(Game& game);
    // Queues the overlays, then the buttons with their normal or mouse-over picture.
    void addToRenderList(RenderList& list) const;

    std::vector<std::shared_ptr<GuiButton>> buttons;
    std::vector<GuiOverlay> overlays;
    MenuKeyEntry keyEntry;

private:
    void markHighlighted();

    std::unique_ptr<ButtonEventHandler> ownHandler;
    std::shared_ptr<GuiButton> cancelButton;
    std::shared_ptr<GuiButton> firstHighlight;
    std::optional<std::size_t> highlighted;  // index into buttons
};
