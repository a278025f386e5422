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
    const bool focusJustLost = focusedBefore && !focused;
    focusedBefore = focused;
    updateCursorPosition();
    const ScreenPoint pointer = pointerPosition();
    if (GuiCursor* cursor = game.gui->cursor.get()) {
        cursor->x = pointer.x;
        cursor->y = pointer.y;
    }
    menuShown = game.currentState != Playing;
    if (focusJustLost) {
        holdKeysAsLastRead();
    } else {
        pollKeyboard();
    }
    reading.pointerX = pointer.x;
    reading.pointerY = pointer.y;
    game.observers.inputRead(game, reading);
    // The pass that loses the focus runs every step with the keys as the pass before left them; the key
    // handler makes of it what an Escape press would.
    if (focusJustLost && keyHandler) keyHandler->focusLost(game);
    if (keyHandler) keyHandler->handleKeys(game);
    navigateMenu(game, keyStates);
    handleMouse(game);
}

void GameInput::holdKeysAsLastRead() {
    reading.focused = false;
    reading.keysTapped = {};
    for (KeyState& key : keyStates) key.pressedThisFrame = false;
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
