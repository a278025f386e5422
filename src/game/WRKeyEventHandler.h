#pragma once

#include "core/EventHandlers.h"

class Game;

// The keyboard controls: running, jumping, the sword strike, the in-game menu, cursor and frame-rate keys.
class WRKeyEventHandler : public KeyEventHandler {
public:
    void handleKeys(Game& game) override;
};

// Fills the in-game menu screen and changes to PausedMenu.
void buildInGameMenu(Game& game);
