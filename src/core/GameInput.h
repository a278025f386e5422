#pragma once

#include <array>
#include <cstdint>

#include "core/InputReading.h"

class Game;
class KeyEventHandler;

// One key's entry in the key table; mouse buttons are keys too (1 left, 2 right, 4 middle).
struct KeyState {
    bool isDown = false;
    bool pressedThisFrame = false;  // down now and not at the previous poll
    bool wasDown = false;           // memory for the next poll
};

// A point on the 1024 x 768 game screen.
struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Keyboard, mouse and pads, polled once per frame. The platform's input polls and reports; what the game
// makes of a frame's input, and in which order, is processFrameInput, the same for every platform and for
// the tests' fakes (game/play/FrameInput.cpp).
class GameInput {
public:
    virtual ~GameInput() = default;

    // The frame's input, in this order: the focus, the pointer and the GUI cursor, the poll (in the frame
    // that loses the focus, the keys as last polled, none newly pressed), the observers, a focus loss told
    // to the key handler, the key handler, the menus' keys, then mouse-over and click.
    void processFrameInput(Game& game);
    // Mouse-over and click for the current screen.
    void handleMouse(Game& game);

    // What the platform answers to those steps.
    virtual void pollKeyboard() = 0;
    virtual bool hasFocus() const = 0;
    // Reads the pointer's place on the game screen; pointerPosition and pointerMoved answer from it.
    virtual void updateCursorPosition() = 0;
    virtual ScreenPoint pointerPosition() const = 0;
    // Moved since the previous frame's reading.
    virtual bool pointerMoved() const = 0;
    // Whether the left button is down at the time of asking, beside the poll; a pad's strike counts.
    virtual bool leftButtonDownNow() const = 0;
    // The left button went down in this frame and is down now: a click.
    virtual bool clickedThisFrame() = 0;
    // Told first in every frame's input, before anything is read.
    virtual void frameInputBegins() {}

    // Indexed by virtual-key code; the keyboard controls read it directly.
    std::array<KeyState, 256> keyStates{};
    KeyEventHandler* keyHandler = nullptr;
    // Set before the poll: a menu is shown, so the pad's buttons mean the menus' keys.
    bool menuShown = false;
    // This frame's reading, for the game's observers.
    InputReading reading;

private:
    void holdKeysAsLastRead();

    bool focusedBefore = false;  // at the previous frame
};
