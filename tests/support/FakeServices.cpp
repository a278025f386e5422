/*
 * Turns a test's settings into input: its script runs at the keyboard poll, movement is measured
 * between cursor updates, and reading a click clears it.
 */
#include "support/FakeServices.h"

#include <windows.h>

void FakeInput::pollKeyboard() {
    log.push_back("pollKeyboard");
    if (onFrame && game) onFrame(*game);
}

void FakeInput::updateCursorPosition() {
    moved = pointerX != lastRead.x || pointerY != lastRead.y;
    lastRead = {pointerX, pointerY};
}

bool FakeInput::leftButtonDownNow() const {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

bool FakeInput::clickedThisFrame() {
    const bool click = clickThisFrame;
    clickThisFrame = false;
    return click;
}
