#include "game/play/Collisions.h"

#include <algorithm>
#include <memory>

#include "core/Game.h"
#include "core/GameSound.h"
#include "game/menus/MenuScreens.h"
#include "game/play/CollisionContext.h"
#include "game/records/PlayerRecords.h"
#include "graphics/GameGraphics.h"
#include "gui/GameGui.h"
#include "world/GameWorld.h"
#include "world/PlayerStates.h"

namespace {

using namespace playerState;

constexpr float floorY = 650;
constexpr float gravity = 3;
constexpr double contactWindow = 13;  // sprite updates ahead within which a snowball counts as met

bool isStriking(std::int32_t state) {
    return state >= jumpingRight && state <= attackingLeft;
}

void applyGravityAndLanding(AnimatedSprite& player, PhysicalProperties& physics) {
    BoundingBox& box = player.boundingBox;
    if (physics.y < floorY) {
        physics.setVelocityY(physics.velocityY + physics.accelerationY + gravity);
        player.airborne = true;
        box.y = physics.y;
    }
    if (physics.y > floorY) {
        player.frameIndex = 0;
        if (player.currentState == jumpingLeft) {
            player.currentState = physics.velocityX < 0 ? runningLeft : standingLeft;
        } else {
            player.currentState = physics.velocityX > 0 ? runningRight : standingRight;
        }
        physics.y = floorY;
        physics.setVelocityY(0);
        player.airborne = false;
        box.y = floorY;
    }
}

// The sprite update that follows steps the player character twice (it is also the first of the sprites).
constexpr float playerStepsPerFrame = 2;

// Judged by the box, corrected on the physics: the keyboard controls copy x into the box while running.
// The whole box stays inside on the right, where the view ends at the world's edge, and in the frame that is
// drawn: the steps of this frame's sprite update are counted in.
void keepInsideLevel(const AnimatedSprite& player, PhysicalProperties& physics, std::int32_t worldWidth) {
    const BoundingBox& box = player.boundingBox;
    const float rightStep = std::max(physics.velocityX, 0.0f) * playerStepsPerFrame;
    const float lastX = static_cast<float>(worldWidth) - box.width;
    if (box.x <= 0) {
        physics.x = 1;
    } else if (box.x > lastX || physics.x + rightStep > lastX) {
        physics.x = lastX - rightStep;
    }
}

bool isOnScreen(const CollisionContext& context) {
    const Viewport& view = *context.viewport;
    const auto sx = static_cast<std::int32_t>(context.snowballX);
    const auto sy = static_cast<std::int32_t>(context.snowballY);
    const auto sw = static_cast<std::int32_t>(context.snowballWidth);
    const auto sh = static_cast<std::int32_t>(context.snowballHeight);
    return sx + sw > view.x && sy + sh > view.y && sx < view.x + view.width && sy < view.y + view.height;
}

// Whether the tested snowball meets the player character within the contact window.
bool meetsPlayer(CollisionContext& context) {
    const BoundingBox& box = context.player->boundingBox;
    if (!isOnScreen(context)) return false;
    if (box.y < context.snowballY || box.y > context.snowballY + context.snowballHeight) return false;
    const float closingSpeed = context.playerPhysics->velocityX - context.snowballVelocityX;
    if (closingSpeed == 0) return false;  // equal speeds never meet
    context.timeToContact = (context.snowballX - box.x) / closingSpeed;
    return context.timeToContact >= 0 && context.timeToContact < contactWindow;
}

void testSnowballs(CollisionContext& context, Game& game) {
    const std::int32_t worldWidth = game.world->worldWidth;
    // Counted afresh for each snowball: the game-over step runs inside this loop.
    for (std::size_t i = 0; context.snowballs && i < context.snowballs->size(); ++i) {
        const Snowball snowball = (*context.snowballs)[i];
        context.currentSnowball = snowball;
        context.snowballX = snowball.box->x;
        context.snowballY = snowball.box->y;
        context.snowballWidth = snowball.box->width;
        context.snowballHeight = snowball.box->height;
        context.snowballVelocityX = snowball.physics->velocityX;
        if (!context.player || !meetsPlayer(context)) continue;

        if (isStriking(context.player->currentState)) {
            addHitMark(game, context.snowballX, context.snowballY);
            snowball.physics->x = static_cast<float>(worldWidth + 1000);
            game.sound->playEffect(SoundEffect::Knock);
            context.player->score += 100;
        } else {
            showGameOver(context, game);
        }
    }
}

}  // namespace

void applyPhysicsAndCollisions(CollisionContext& context, Game& game) {
    // Without a level (no design file registered) there is no player character to move or to hit.
    if (!context.player || !context.playerPhysics || !context.viewport) return;
    applyGravityAndLanding(*context.player, *context.playerPhysics);
    keepInsideLevel(*context.player, *context.playerPhysics, game.world->worldWidth);
    testSnowballs(context, game);
}

void showGameOver(CollisionContext& context, Game& game) {
    // Two contacts in one pass end one game: it is heard once, and its score enters the table once.
    if (game.currentState != GameOver) {
        game.sound->playEffect(SoundEffect::GameOver);
        if (context.player) recordFinishedGame(game, context.player->score);
    }
    context.gameOverScreen = game.gui->screenAt(GameOver);
    context.guiTextures = &game.graphics->guiTextureManager();
    if (!context.gameOverScreen) {
        game.changeState(GameOver);
        return;
    }
    buildGameOverScreen(context, *context.gameOverScreen, *context.guiTextures);
    game.changeState(GameOver);
}
