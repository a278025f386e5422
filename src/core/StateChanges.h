#pragma once

#include "core/GameState.h"

class Game;

// The entry actions of the states. The rules below the top layer ask for a change through the Game; the
// top layer, which knows every part the entry actions touch, carries it out.
class StateChanges {
public:
    virtual ~StateChanges() = default;
    virtual void changeState(Game& game, GameState newState) = 0;
    // A change to Playing that builds the level anew, even while one is loaded.
    virtual void startNewGame(Game& game) = 0;
};
