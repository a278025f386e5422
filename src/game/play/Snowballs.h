#pragma once

#include <cstdint>
#include <ctime>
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

// The calendar time in seconds that the snowball speeds are seeded from: std::time unless a clock is set.
// The replay tool and tests set a fixed clock so that a run is repeatable; nullptr restores std::time.
using CalendarClock = std::time_t (*)();
void setCalendarClock(CalendarClock clock);
std::time_t calendarSeconds();
