#pragma once

#include <cstdint>

#include "world/PhysicalProperties.h"

struct SpriteType;
class RenderList;
struct Viewport;

// Everything that moves in the world: the player character and the snowballs.
struct AnimatedSprite {
    // One animation step, with the fixed rules of the player character's jump and attack states.
    void advanceAnimation();
    // Shows the first frame of the current state at once, without touching the animation's timing, so a
    // new sprite never shows an unrelated texture before its first step.
    void showFirstFrame();

    PhysicalProperties physics;
    SpriteType* spriteType = nullptr;  // owned by the sprite manager
    std::int32_t alpha = 255;
    std::int32_t currentState = 0;
    std::int32_t currentTextureId = 0;
    std::int32_t frameIndex = 0;
    std::int32_t animationCounter = 0;
    bool airborne = false;
    bool attacking = false;  // set by the keyboard controls when a strike starts; nothing reads it
    bool facingRight = false;
    BoundingBox boundingBox;
    std::int32_t score = 0;
};

// Adds the sprite to the world list when it overlaps the viewport.
void renderSprite(const AnimatedSprite& sprite, RenderList& list, const Viewport& viewport);
