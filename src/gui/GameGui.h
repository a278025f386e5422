#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gui/GuiCursor.h"
#include "gui/GuiScreen.h"

// The screens, one per game state 0 to 6, and the cursor.
class GameGui {
public:
    void addScreen(std::unique_ptr<GuiScreen> screen) { screens.push_back(std::move(screen)); }
    // The screen of a state, or null when the state has none.
    GuiScreen* screenAt(std::int32_t index) const;
    void attachHandlerToAllButtons(ButtonEventHandler* handler);
    // Every screen starts with no keyboard highlight when it is entered.
    void dropHighlights();
    void addCursorToRenderList(RenderList& list) const;

    std::vector<std::unique_ptr<GuiScreen>> screens;
    std::unique_ptr<GuiCursor> cursor;
    MenuKeyGate menuKeyGate;
};
