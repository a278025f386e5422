#include "world/SpriteManager.h"

namespace {
void updateSprite(AnimatedSprite& sprite) {
    const std::int32_t period = sprite.spriteType ? sprite.spriteType->animationPeriod : 0;
    if (period > 0) {
        sprite.animationCounter = (sprite.animationCounter + 1) % period;
        if (sprite.animationCounter == 0) sprite.advanceAnimation();
    }
    sprite.physics.x += sprite.physics.velocityX;
    sprite.physics.y += sprite.physics.velocityY;
}
}  // namespace

void SpriteManager::clearSprites() {
    player = nullptr;
    sprites.clear();
    spriteTypes.clear();
}

void SpriteManager::updateSprites() {
    // The player character is also the first entry of sprites: it is stepped twice per frame.
    if (player) updateSprite(*player);
    for (auto& sprite : sprites) updateSprite(*sprite);
}
