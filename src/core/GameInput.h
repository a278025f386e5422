#pragma once

#include <array>

class Game;
class KeyEventHandler;

// One key's entry in the key table; mouse buttons are keys too (1 left, 2 right, 4 middle).
struct KeyState {
    bool isDown = false;
    bool pressedThisFrame = false;  // down now and not at the previous poll
    bool wasDown = false;           // memory for the next poll
};

// Keyboard and mouse, polled once per frame.
class GameInput {
public:
    virtual ~GameInput() = default;

    virtual void pollKeyboard() = 0;
    // Cursor position, keyboard poll, the key handler, then mouse-over and clicks.
    virtual void processFrameInput(Game& game) = 0;
    virtual void handleMouse(Game& game) = 0;
    // Whether the left button is down at the time of asking, beside the poll; a pad's strike counts.
    virtual bool leftButtonDownNow() const = 0;

    // Indexed by virtual-key code; the keyboard controls read it directly.
    std::array<KeyState, 256> keyStates{};
    KeyEventHandler* keyHandler = nullptr;
};
