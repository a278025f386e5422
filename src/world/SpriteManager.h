#pragma once

#include <memory>
#include <vector>

#include "world/AnimatedSprite.h"
#include "world/SpriteType.h"

// The level's sprite types and sprites. The player character is held twice, as `player` and as the first
// entry of `sprites`, so it is updated and drawn twice per frame.
class SpriteManager {
public:
    void addSpriteType(std::unique_ptr<SpriteType> type) { spriteTypes.push_back(std::move(type)); }
    void addSprite(std::unique_ptr<AnimatedSprite> sprite) { sprites.push_back(std::move(sprite)); }
    // Releases every type and sprite; player becomes none.
    void clearSprites();
    void updateSprites();

    std::vector<std::unique_ptr<SpriteType>> spriteTypes;
    std::vector<std::unique_ptr<AnimatedSprite>> sprites;
    AnimatedSprite* player = nullptr;
};
