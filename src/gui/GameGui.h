#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameState.h"
#include "gui/GuiCursor.h"
#include "gui/GuiScreen.h"

// The screens, looked up by the state they are shown in, and the cursor.
class GameGui {
public:
    // The screen shown in that state, replacing any it had.
    void setScreen(GameState state, std::unique_ptr<GuiScreen> screen);
    // The screen of the next state after those that have one, for tests that build a few in order.
    void addScreen(std::unique_ptr<GuiScreen> screen) { screens.push_back(std::move(screen)); }
    // The screen of a state, or null when the state has none.
    GuiScreen* screenAt(std::int32_t state) const;
    void attachHandlerToAllButtons(ButtonEventHandler* handler);
    // Every screen starts with no keyboard highlight when it is entered.
    void dropHighlights();
    void addCursorToRenderList(RenderList& list) const;

    std::vector<std::unique_ptr<GuiScreen>> screens;  // indexed by state
    std::unique_ptr<GuiCursor> cursor;
    MenuKeyGate menuKeyGate;
};
