#pragma once

#include "core/EventHandlers.h"

class Game;

// The keyboard controls: running, jumping, the sword strike, the in-game menu, cursor and frame-rate keys.
class WRKeyEventHandler : public KeyEventHandler {
public:
    void handleKeys(Game& game) override;
    // A player who looks away finds the game paused: the in-game menu, as Escape opens it.
    void focusLost(Game& game) override;
};
