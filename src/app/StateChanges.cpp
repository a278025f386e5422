#include "app/StateChanges.h"

#include "core/Game.h"
#include "core/GameSound.h"
#include "game/play/CollisionContext.h"
#include "game/play/LevelLoader.h"
#include "game/play/Snowballs.h"
#include "gui/GameGui.h"
#include "world/GameWorld.h"

namespace {

// The target screen forgets which button the cursor was over; a missing screen is skipped.
void resetMouseOver(GameGui& gui, GameState state) {
    if (GuiScreen* screen = gui.screenAt(state)) screen->updateMouseOver(0, 0);
}

// The world drops its sprites; the snowball list and the collision context refer to them, so they let go of
// them too and nothing is left pointing at a dropped sprite until the next level replaces them.
void clearLevel(Game& game) {
    game.world->clearWorld(game);
    game.snowballs.clear();
    if (CollisionContext* context = game.collisionContext.get()) {
        context->player = nullptr;
        context->playerPhysics = nullptr;
        context->currentSnowball = Snowball{};
    }
}

}  // namespace

void GameStateChanges::changeState(Game& game, GameState newState) {
    game.gui->dropHighlights();
    switch (newState) {
        case MainMenu:
            clearLevel(game);
            game.levelLoaded = false;
            game.inGame = false;
            game.currentState = MainMenu;
            return;
        case Playing:
            if (!game.levelLoaded) {
                // Cleared even without a level file, so the previous game's snowballs never pile up.
                clearLevel(game);
                if (!game.world->levelFiles.empty()) {
                    game.world->currentLevel = 1;
                    if (!loadLevel(game)) {
                        // A level that cannot be built has been reported; it is not played.
                        game.collisionContext.reset();
                        game.snowballs.clear();
                        game.levelLoaded = false;
                        game.changeState(MainMenu);
                        return;
                    }
                }
                game.sound->rewindMusic(Music::Play);  // a new game's music starts at its beginning
                game.snowballs = createSnowballs(game);
                game.collisionContext = createCollisionContext(game);
                resetMouseOver(*game.gui, Playing);
                game.levelLoaded = true;
                game.inGame = true;
                game.currentState = Playing;
                return;
            }
            resetMouseOver(*game.gui, Playing);
            game.inGame = true;
            game.currentState = Playing;
            return;
        default:
            // The information screens, the in-game menu, the game over and any later screen: the target
            // screen's mouse-over starts afresh (Exiting has no screen).
            resetMouseOver(*game.gui, newState);
            game.currentState = newState;
            return;
    }
}

void GameStateChanges::startNewGame(Game& game) {
    game.levelLoaded = false;
    changeState(game, Playing);
}
