#pragma once

// The operating-system service: the game window and its messages.
class GameOS {
public:
    virtual ~GameOS() = default;

    // Asks the game window to go away; does not change the state and does not wait.
    virtual void requestShutdown() = 0;
    // Handles at most one waiting window message; returns at once when none is waiting.
    virtual void pumpMessages() = 0;
};
