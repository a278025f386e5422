#pragma once

#include "core/StateChanges.h"

// The entry actions of every state: the world cleared, the level loaded and the snowballs made, the flags
// set, and the target screen's mouse-over forgotten.
class GameStateChanges : public StateChanges {
public:
    void changeState(Game& game, GameState newState) override;
    void startNewGame(Game& game) override;
};
