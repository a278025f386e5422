#pragma once

#include <windows.h>
#include <xinput.h>

#include <array>
#include <optional>

#include "core/GameInput.h"
#include "core/InputReading.h"
#include "platform/GamepadKeys.h"

struct GuiCursor;

// Keys, buttons, the pointer and the game controllers, polled once per frame. Input counts only while the
// game window has the focus, so typing or clicking in another program never steers the game.
class WindowsGameInput : public GameInput {
public:
    explicit WindowsGameInput(HWND gameWindow) : gameWindow(gameWindow) {}

    void pollKeyboard() override;
    void processFrameInput(Game& game) override;
    void handleMouse(Game& game) override;
    // Down now: the mouse's left button or a pad's strike.
    bool leftButtonDownNow() const override;

    // The pointer over the drawn picture, in game-screen pixels: relative to the picture's 4 : 3 area of
    // the client area where it is now, scaled from its size to the 1024 x 768 game screen, then clamped.
    void updateCursorPosition(GuiCursor* cursor);

    POINT mousePoint{0, 0};
    // This frame's reading, for the game's observers.
    InputReading reading;

    static constexpr LONG screenWidth = 1024;
    static constexpr LONG screenHeight = 768;

private:
    bool hasFocus() const { return gameWindow && GetForegroundWindow() == gameWindow; }
    // The connected controllers as one pad: their buttons together, the first stick off its centre.
    std::optional<XINPUT_GAMEPAD> readPads();

    HWND gameWindow;
    bool pointerMoved = false;   // in game pixels, since the previous frame
    bool focusedBefore = false;  // at the previous frame
    bool padOnMenu = false;      // the pad's meaning: menus or play
    GamepadKeys padKeys;
    // Asking for a controller that is not there is slow on Windows: an empty index is asked again only
    // every padRetryFrames frames.
    static constexpr int padRetryFrames = 32;
    std::array<int, XUSER_MAX_COUNT> framesUntilPadRetry{};
};
