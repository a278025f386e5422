#include "world/GameWorld.h"

#include "core/Game.h"
#include "core/GameGraphics.h"
#include "game/CollisionContext.h"
#include "game/Snowballs.h"

void GameWorld::renderWorld(Game& game) {
    if (game.currentState != Playing && game.currentState != PausedMenu) return;
    RenderList& list = game.graphics->worldRenderList();
    for (const auto& layer : layers) layer->addToRenderList(list, viewport);
    if (spriteManager.player) renderSprite(*spriteManager.player, list, viewport);
    for (const auto& sprite : spriteManager.sprites) renderSprite(*sprite, list, viewport);
}

void GameWorld::clearWorld(Game& game) {
    spriteManager.clearSprites();
    // The game's snowball list and the collision context refer to the sprites just released; they let go of
    // them too, so nothing is left pointing at a dropped sprite until the next level replaces them.
    game.snowballs.clear();
    if (CollisionContext* context = game.collisionContext.get()) {
        context->player = nullptr;
        context->playerPhysics = nullptr;
        context->currentSnowball = Snowball{};
    }
    layers.clear();
    currentLevel = 0;
    worldWidth = 0;
    worldHeight = 0;
    viewport.x = 0;
    viewport.y = 0;
}
