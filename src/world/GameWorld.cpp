#include "world/GameWorld.h"

#include "core/Game.h"
#include "graphics/GameGraphics.h"

void GameWorld::renderWorld(Game& game) {
    if (game.currentState != Playing && game.currentState != PausedMenu) return;
    RenderList& list = game.graphics->worldRenderList();
    for (const auto& layer : layers) layer->addToRenderList(list, viewport);
    if (spriteManager.player) renderSprite(*spriteManager.player, list, viewport);
    for (const auto& sprite : spriteManager.sprites) renderSprite(*sprite, list, viewport);
}

// The snowballs and the collision context that point at the dropped sprites are let go of by the state
// changes, which own them.
void GameWorld::clearWorld(Game&) {
    spriteManager.clearSprites();
    layers.clear();
    currentLevel = 0;
    worldWidth = 0;
    worldHeight = 0;
    viewport.x = 0;
    viewport.y = 0;
}
