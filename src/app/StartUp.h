#pragma once

#include <memory>

#include "core/GameInput.h"
#include "core/GameOS.h"
#include "core/GameSound.h"
#include "core/GameTimer.h"
#include "core/PlayerFiles.h"
#include "graphics/GameGraphics.h"

class Game;

// The services the platform brings up before the game is put together.
struct GameServices {
    std::unique_ptr<GameOS> os;
    std::unique_ptr<GameGraphics> graphics;
    std::unique_ptr<GameInput> input;
    std::unique_ptr<GameTimer> timer;
    std::unique_ptr<GameSound> sound;  // none: the game is silent
    // Null: nothing is kept between runs.
    std::unique_ptr<PlayerFiles> playerFiles;
    // False where the window cannot go full screen by itself at start (a browser: only at a click).
    bool offersFullScreenAtStart = true;
};

// The platform-independent end of start-up: stores the services, reads the best scores and the settings, sets
// up the score line, builds the menu screens, attaches the button and key handlers and registers the level
// files.
void assembleGame(Game& game, GameServices services);
