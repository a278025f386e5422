#include "core/Game.h"
#include "game/CollisionContext.h"
#include "game/LevelLoader.h"
#include "game/Snowballs.h"
#include "gui/GameGui.h"
#include "world/GameWorld.h"

namespace {

// The target screen forgets which button the cursor was over; a missing screen is skipped.
void resetMouseOver(Game& game, GameState state) {
    if (GuiScreen* screen = game.gui->screenAt(state)) screen->updateMouseOver(0, 0);
}

}  // namespace

void Game::changeState(GameState newState) {
    gui->dropHighlights();
    switch (newState) {
        case MainMenu:
            world->clearWorld(*this);
            inGame = false;
            currentState = MainMenu;
            return;
        case Playing:
            if (!levelLoaded) {
                // Cleared even without a level file, so the previous game's snowballs never pile up.
                world->clearWorld(*this);
                if (!world->levelFiles.empty()) {
                    world->currentLevel = 1;
                    if (!loadLevel(*this)) {
                        // A level that cannot be built has been reported; it is not played.
                        collisionContext.reset();
                        snowballs.clear();
                        levelLoaded = false;
                        changeState(MainMenu);
                        return;
                    }
                }
                snowballs = createSnowballs(*this);
                collisionContext = createCollisionContext(*this);
                resetMouseOver(*this, Playing);
                levelLoaded = true;
                inGame = true;
                currentState = Playing;
                return;
            }
            resetMouseOver(*this, Playing);
            inGame = true;
            currentState = Playing;
            return;
        case ControlsScreen:
        case HelpScreen:
        case AboutScreen:
        case PausedMenu:
        case GameOver:
            resetMouseOver(*this, newState);
            currentState = newState;
            return;
        default:
            currentState = newState;
            return;
    }
}
