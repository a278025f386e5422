#pragma once

#include "core/GameState.h"

class Game;
struct GuiButton;

// The sounds that follow from what a pass left on screen: the music of the state shown, and the highlight
// sound when the marked button of a menu changed within it.
class SoundCues {
public:
    // Run once a pass, after its input and state steps.
    void afterPass(Game& game);

private:
    GameState lastState = MainMenu;
    const GuiButton* lastMarked = nullptr;
};
