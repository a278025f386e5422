/*
 * Chooses a sprite's picture from its type's frame lists and queues the sprite for drawing.
 * advanceAnimation may first switch an attack state, then shows the frame at frameIndex and moves
 * the index on; renderSprite later draws whatever texture was left in currentTextureId.
 */
#include "world/AnimatedSprite.h"

#include "graphics/RenderList.h"
#include "world/PlayerStates.h"
#include "world/SpriteType.h"
#include "world/Viewport.h"

namespace {

using namespace playerState;

const std::vector<std::int32_t>* framesOf(const SpriteType* type, std::int32_t state) {
    if (!type || state < 0 || static_cast<std::size_t>(state) >= type->animationFrames.size()) return nullptr;
    const auto& frames = type->animationFrames[static_cast<std::size_t>(state)];
    return frames.empty() ? nullptr : &frames;
}
}  // namespace

void AnimatedSprite::advanceAnimation() {
    // A left jump keeps the picture it started with.
    if (currentState == jumpingLeft) return;
    // An index of 2 means frames 0 and 1 of the attack have been shown. The index is not reset
    // here, so the new state continues from it.
    if (currentState == attackingRight && frameIndex >= 2) {
        currentState = physics.velocityX > 0 ? runningRight : standingRight;
    } else if (currentState == attackingLeft && frameIndex >= 2 && physics.velocityX < 0) {
        currentState = runningLeft;
    }
    const auto* frames = framesOf(spriteType, currentState);
    // An index beyond the state's list leaves both picture and index unchanged.
    if (!frames || frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= frames->size()) return;
    currentTextureId = (*frames)[static_cast<std::size_t>(frameIndex)];
    // With 4 frames the index runs 0, 1, 2, 3 and back to 0.
    frameIndex = static_cast<std::int32_t>((static_cast<std::size_t>(frameIndex) + 1) % frames->size());
}

void AnimatedSprite::showFirstFrame() {
    if (const auto* frames = framesOf(spriteType, currentState)) currentTextureId = frames->front();
}

void renderSprite(const AnimatedSprite& sprite, RenderList& list, const Viewport& viewport) {
    if (!sprite.spriteType) return;
    const auto px = static_cast<std::int32_t>(sprite.physics.x);
    const auto py = static_cast<std::int32_t>(sprite.physics.y);
    const std::int32_t w = sprite.spriteType->width;
    const std::int32_t h = sprite.spriteType->height;
    // Touching an edge is not overlapping: a sprite 64 wide at x 36 ends at 100 and is skipped
    // when the viewport starts there.
    if (px + w <= viewport.x || py + h <= viewport.y || px >= viewport.x + viewport.width ||
        py >= viewport.y + viewport.height) {
        return;
    }
    list.addRenderItem(sprite.currentTextureId, static_cast<std::int32_t>(sprite.physics.x - viewport.x),
                       static_cast<std::int32_t>(sprite.physics.y - viewport.y),
                       static_cast<std::int32_t>(sprite.physics.z), sprite.alpha, w, h);
}
