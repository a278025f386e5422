#pragma once

#include <windows.h>

#include "core/GameInput.h"

struct GuiCursor;

// Keys, buttons and the pointer, polled once per frame. Input counts only while the game window has the
// focus, so typing or clicking in another program never steers the game.
class WindowsGameInput : public GameInput {
public:
    explicit WindowsGameInput(HWND gameWindow) : gameWindow(gameWindow) {}

    void pollKeyboard() override;
    void processFrameInput(Game& game) override;
    void handleMouse(Game& game) override;

    // The pointer over the drawn picture, in game-screen pixels: relative to the client area where it is
    // now, scaled from its current size to the 1024 x 768 game screen, then clamped to it.
    void updateCursorPosition(GuiCursor* cursor);

    POINT mousePoint{0, 0};

    static constexpr LONG screenWidth = 1024;
    static constexpr LONG screenHeight = 768;

private:
    bool hasFocus() const { return gameWindow && GetForegroundWindow() == gameWindow; }
    bool leftButtonDownNow() const;

    HWND gameWindow;
    bool pointerMoved = false;   // in game pixels, since the previous frame
    bool focusedBefore = false;  // at the previous frame
};
