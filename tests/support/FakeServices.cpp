/*
 * Plays one frame of input for a test: the pointer moves the GUI cursor, then the test's script,
 * the key handler and the mouse step run in that order.
 */
#include "support/FakeServices.h"

#include <windows.h>

#include "core/EventHandlers.h"
#include "core/Game.h"
#include "gui/GameGui.h"

void FakeInput::processFrameInput(Game& game) {
    log.push_back("processFrameInput");
    if (game.gui->cursor) {
        game.gui->cursor->x = pointerX;
        game.gui->cursor->y = pointerY;
    }
    pollKeyboard();
    // A click the script asks for here still fires in this frame.
    if (onFrame) onFrame(game);
    if (keyHandler) keyHandler->handleKeys(game);
    handleMouse(game);
}

bool FakeInput::leftButtonDownNow() const {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

void FakeInput::handleMouse(Game& game) {
    if (GuiScreen* screen = game.gui->screenAt(game.currentState))
        screen->updateMouseOver(pointerX, pointerY);
    if (clickThisFrame) {
        // The request is used up even when the current state has no screen.
        clickThisFrame = false;
        if (GuiScreen* screen = game.gui->screenAt(game.currentState)) screen->fireButtonCommand(game);
    }
}
