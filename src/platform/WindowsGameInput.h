#pragma once

#include <windows.h>
#include <xinput.h>

#include <array>
#include <optional>

#include "core/GameInput.h"
#include "platform/GamepadKeys.h"

// Keys, buttons, the pointer and the game controllers, polled once per frame. Input counts only while the
// game window has the focus, so typing or clicking in another program never steers the game.
class WindowsGameInput : public GameInput {
public:
    explicit WindowsGameInput(HWND gameWindow) : gameWindow(gameWindow) {}

    void pollKeyboard() override;
    bool hasFocus() const override { return gameWindow && GetForegroundWindow() == gameWindow; }
    // The pointer over the drawn picture, in game-screen pixels: relative to the picture's 4 : 3 area of
    // the client area where it is now, scaled from its size to the 1024 x 768 game screen, then clamped.
    void updateCursorPosition() override;
    ScreenPoint pointerPosition() const override { return {mousePoint.x, mousePoint.y}; }
    bool pointerMoved() const override { return moved; }
    // Down now: the mouse's left button or a pad's strike.
    bool leftButtonDownNow() const override;
    bool clickedThisFrame() override { return leftButtonDownNow() && keyStates[VK_LBUTTON].pressedThisFrame; }

    POINT mousePoint{0, 0};

private:
    // The connected controllers as one pad: their buttons together, the first stick off its centre.
    std::optional<XINPUT_GAMEPAD> readPads();

    HWND gameWindow;
    bool moved = false;              // in game pixels, since the previous frame
    std::array<bool, 256> tapped{};  // this frame: pressed and released since the previous poll
    // Presses that a query between two polls took from GetAsyncKeyState, for the next poll.
    mutable std::array<bool, 256> pressedSincePoll{};
    GamepadKeys padKeys;
    // Asking for a controller that is not there is slow on Windows: an empty index is asked again only
    // every padRetryFrames frames. The first frame asks for none: opening the controllers waits until a
    // picture is on the screen.
    static constexpr int padRetryFrames = 32;
    std::array<int, XUSER_MAX_COUNT> framesUntilPadRetry{1, 1, 1, 1};
};
