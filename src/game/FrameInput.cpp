// The input steps of a pass, in their one order: the real game, the tests' fakes and the replay all run
// these, and the platform below only polls and reports.
#include <windows.h>

#include "core/EventHandlers.h"
#include "core/Game.h"
#include "core/GameInput.h"
#include "gui/GameGui.h"
#include "gui/MenuNavigation.h"

void GameInput::processFrameInput(Game& game) {
    frameInputBegins();
    const bool focused = hasFocus();
    if (focusedBefore && !focused && keyHandler) keyHandler->focusLost(game);
    focusedBefore = focused;
    updateCursorPosition();
    const ScreenPoint pointer = pointerPosition();
    if (GuiCursor* cursor = game.gui->cursor.get()) {
        cursor->x = pointer.x;
        cursor->y = pointer.y;
    }
    menuShown = game.currentState != Playing;
    pollKeyboard();
    reading.pointerX = pointer.x;
    reading.pointerY = pointer.y;
    game.observers.inputRead(game, reading);
    if (keyHandler) keyHandler->handleKeys(game);
    navigateMenu(game, keyStates);
    handleMouse(game);
}

void GameInput::handleMouse(Game& game) {
    const ScreenPoint pointer = pointerPosition();
    if (GuiScreen* screen = game.gui->screenAt(game.currentState)) {
        // A pointer move or a click gives the menu back to the mouse.
        if (pointerMoved() || keyStates[VK_LBUTTON].pressedThisFrame) screen->dropHighlight();
        screen->updateMouseOver(pointer.x, pointer.y);
    }
    if (clickedThisFrame()) {
        // The state is read again: the key handler may have changed it in this frame.
        if (GuiScreen* screen = game.gui->screenAt(game.currentState)) screen->fireButtonCommand(game);
    }
}
