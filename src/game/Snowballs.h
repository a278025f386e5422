#pragma once

#include <cstdint>
#include <vector>

class Game;
struct AnimatedSprite;
struct PhysicalProperties;
struct BoundingBox;

// One enemy: its sprite lives in the world's sprite manager; physics and box are the sprite's own.
struct Snowball {
    AnimatedSprite* sprite = nullptr;
    PhysicalProperties* physics = nullptr;
    BoundingBox* box = nullptr;
};

// The 50 snowballs of a new level, registered with the world's sprite manager.
std::vector<Snowball> createSnowballs(Game& game);
Snowball createSnowball(Game& game, std::int32_t textureId);
// Once per frame in Playing: rolls every snowball on and brings back those that left the level.
void moveSnowballs(Game& game);
