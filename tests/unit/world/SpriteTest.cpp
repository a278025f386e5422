/*
 * Checks sprite animation, movement, speed limits and drawing without starting a game. The
 * animation tests call advanceAnimation directly on one sprite, while the manager tests go through
 * updateSprites, which also applies the animation period and the velocity. In both cases a step
 * shows the frame at the current index first and moves the index afterwards, so the index is one
 * ahead of the picture. The sprites point to a type they do not own, so the type has to outlive
 * their use of it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "graphics/RenderList.h"
#include "world/SpriteManager.h"
#include "world/Viewport.h"

namespace {

// Eight states like the player character's, each of three frames numbered state * 10 + frame.
std::unique_ptr<SpriteType> eightStateType() {
    auto type = std::make_unique<SpriteType>();
    type->width = 64;
    type->height = 64;
    type->animationPeriod = 60;
    for (int state = 0; state < 8; ++state) {
        // The tens digit of a texture number gives the state and the units digit the frame: state
        // 6 has 60, 61 and 62. A wrong state and a wrong frame can thus be told apart in a
        // failure.
        type->addAnimationState(L"STATE", {state * 10, state * 10 + 1, state * 10 + 2});
    }
    return type;
}

// GoogleTest builds a new fixture for each test, so a state added to the type in one test does not
// reach the next. The sprite only borrows the type, which is declared first and therefore
// destroyed last.
struct Animation : ::testing::Test {
    std::unique_ptr<SpriteType> type = eightStateType();
    AnimatedSprite sprite;
    void SetUp() override { sprite.spriteType = type.get(); }
};

}  // namespace

TEST_F(Animation, AStateLoopsOverItsFrames) {
    // The type already has states 0 to 7, so this one becomes state 8.
    type->addAnimationState(L"TWO", {41, 42});
    sprite.currentState = 8;
    std::vector<int> shown;
    // Five steps over two frames pass the end twice, which shows that the loop restarts at 41 each
    // time.
    for (int i = 0; i < 5; ++i) {
        sprite.advanceAnimation();
        shown.push_back(sprite.currentTextureId);
    }
    EXPECT_EQ(shown, (std::vector<int>{41, 42, 41, 42, 41}));
}

TEST_F(Animation, TheFixedRulesOfJumpingLeftAndAttacking) {
    struct Case {
        const char* name;
        int state, frameIndex;
        float velocityX;
        int stateAfter, textureAfter, frameIndexAfter;
    };
    // Where the state changes, the index survives the change and picks the frame of the new state.
    // A right strike at index 2 moving right becomes state 1, shows 1 * 10 + 2 = 12, and then the
    // index wraps to 0. A strike that goes on at index 1 shows 61 and leaves the index at 2.
    const Case cases[] = {
        {"a left jump is frozen", 5, 1, -3, 5, -1, 1},
        {"a right strike at index 2 moving right turns into running right", 6, 2, 3, 1, 12, 0},
        {"a right strike at index 2 standing turns into standing right", 6, 2, 0, 0, 2, 0},
        {"a right strike before index 2 goes on", 6, 1, 3, 6, 61, 2},
        {"a left strike at index 2 moving left turns into running left", 7, 2, -3, 3, 32, 0},
        {"a left strike at index 2 standing keeps striking", 7, 2, 0, 7, 72, 0},
        {"a left strike at index 2 moving right keeps striking", 7, 2, 3, 7, 72, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one sprite, so each sets every field that the step reads or that the
        // checks compare.
        sprite.currentState = c.state;
        sprite.frameIndex = c.frameIndex;
        // No frame has the number -1, so finding it again after the step proves that the left jump
        // did not touch the texture.
        sprite.currentTextureId = -1;
        sprite.physics.velocityX = c.velocityX;
        sprite.advanceAnimation();
        EXPECT_EQ(sprite.currentState, c.stateAfter);
        EXPECT_EQ(sprite.currentTextureId, c.textureAfter);
        EXPECT_EQ(sprite.frameIndex, c.frameIndexAfter);
    }
}

TEST_F(Animation, ALeftJumpNeverChangesWhateverTheCounterDoes) {
    sprite.currentState = 5;
    sprite.frameIndex = 2;
    // Texture 51 with index 2 is how a sprite looks right after showing frame 1. A single step
    // that was not frozen would show 52 and wrap the index to 0, so either check would notice it.
    sprite.currentTextureId = 51;
    for (int i = 0; i < 100; ++i) sprite.advanceAnimation();
    EXPECT_EQ(sprite.currentTextureId, 51);
    EXPECT_EQ(sprite.frameIndex, 2);
}

TEST(SpriteManager, TheTimingOfTheFirstStepWithTheFirstFrameShownFromCreation) {
    // Updated once per frame a sprite of period 60 steps on its 60th frame; held twice, on its 30th.
    for (bool heldTwice : {false, true}) {
        SCOPED_TRACE(heldTwice ? "player, updated twice" : "sprite, updated once");
        SpriteManager manager;
        auto type = std::make_unique<SpriteType>();
        type->animationPeriod = 60;
        type->addAnimationState(L"STANDING", {9, 10});
        auto sprite = std::make_unique<AnimatedSprite>();
        sprite->spriteType = type.get();
        // Shows texture 9 but leaves the index at 0, so the first timed step shows 9 once more.
        sprite->showFirstFrame();
        // The manager takes over the pointer below, but the sprite itself stays where it is, so
        // this reference remains usable.
        AnimatedSprite& s = *sprite;
        manager.addSpriteType(std::move(type));
        // Has to come before addSprite: once the pointer is moved away, sprite.get() is null.
        if (heldTwice) manager.player = sprite.get();
        manager.addSprite(std::move(sprite));

        EXPECT_EQ(s.currentTextureId, 9) << "not world texture 0, a background tile";
        EXPECT_EQ(s.frameIndex, 0);
        const int stepFrame = heldTwice ? 30 : 60;
        // Runs one update fewer than needed, 59 or 29, so that the single update after it has to
        // be the one that steps.
        for (int frame = 1; frame < stepFrame; ++frame) manager.updateSprites();
        EXPECT_EQ(s.frameIndex, 0) << "no step before frame " << stepFrame;
        manager.updateSprites();
        EXPECT_EQ(s.frameIndex, 1);
        // The step showed the frame at index 0 and then moved on; texture 10 is due only at the
        // next step.
        EXPECT_EQ(s.currentTextureId, 9);
    }
}

TEST(SpriteManager, ThePlayerMovesTwiceAndOtherSpritesOnce) {
    SpriteManager manager;
    auto type = std::make_unique<SpriteType>();
    type->animationPeriod = 60;
    type->addAnimationState(L"S", {1});
    // Captures the type by reference, so both sprites must be made before the type is moved into
    // the manager, which leaves the local pointer null.
    auto makeSprite = [&](float vx, float vy) {
        auto sprite = std::make_unique<AnimatedSprite>();
        sprite->spriteType = type.get();
        sprite->physics.x = 100;
        sprite->physics.y = 200;
        sprite->physics.velocityX = vx;
        sprite->physics.velocityY = vy;
        return sprite;
    };
    auto player = makeSprite(3, -25);
    auto other = makeSprite(-5, 0);
    AnimatedSprite& p = *player;
    AnimatedSprite& o = *other;
    manager.player = player.get();
    manager.addSprite(std::move(player));
    manager.addSprite(std::move(other));
    manager.addSpriteType(std::move(type));

    manager.updateSprites();
    // Two moves of 3 from 100 give 106 and two of -25 from 200 give 150, while the other sprite
    // makes one move of -5 and ends at 95.
    EXPECT_FLOAT_EQ(p.physics.x, 106);
    EXPECT_FLOAT_EQ(p.physics.y, 150);
    EXPECT_FLOAT_EQ(o.physics.x, 95);
    EXPECT_FLOAT_EQ(p.boundingBox.x, 0) << "the update does not move the box";

    manager.clearSprites();
    // The player pointer does not own its sprite, so it has to be reset along with the list that
    // does.
    EXPECT_EQ(manager.player, nullptr);
    EXPECT_TRUE(manager.sprites.empty());
    EXPECT_TRUE(manager.spriteTypes.empty());
}

TEST(PhysicalProperties, VelocitiesAreClampedToAHundred) {
    struct Case {
        float given, kept;
    };
    // Covers a value beyond each limit, the limit itself, and values inside the range that must
    // come through unchanged, including a fraction.
    for (const Case c :
         {Case{250, 100}, Case{-101, -100}, Case{-3, -3}, Case{100, 100}, Case{99.5f, 99.5f}}) {
        PhysicalProperties p;
        p.setVelocityX(c.given);
        p.setVelocityY(c.given);
        EXPECT_FLOAT_EQ(p.velocityX, c.kept) << c.given;
        EXPECT_FLOAT_EQ(p.velocityY, c.kept) << c.given;
    }
}

TEST(RenderSprite, ASpriteIsDrawnOnlyWhereItOverlapsTheViewport) {
    SpriteType type;
    type.width = 64;
    type.height = 64;
    struct Case {
        const char* name;
        float x, y;
        bool drawn;
        int itemX, itemY;
    };
    // The viewport is at 500, 100.
    const Case cases[] = {
        {"right edge on the viewport's left edge", 436, 300, false, 0, 0},
        {"one pixel further right", 437, 300, true, -63, 200},
        {"bottom edge on the viewport's top edge", 600, 36, false, 0, 0},
        {"left edge on the viewport's right edge", 1524, 300, false, 0, 0},
        {"one pixel inside the right edge", 1523, 300, true, 1023, 200},
        {"top edge on the viewport's bottom edge", 600, 867, false, 0, 0},
        {"fractions are truncated", 600.75f, 300.5f, true, 100, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedSprite sprite;
        sprite.spriteType = &type;
        sprite.currentTextureId = 12;
        sprite.alpha = 255;
        sprite.physics.x = c.x;
        sprite.physics.y = c.y;
        RenderList list(10);
        renderSprite(sprite, list, Viewport{500, 100, 1024, 767, 0, 0});
        // Stops the test on a wrong count, so that the checks below never read an item that is not
        // there.
        ASSERT_EQ(list.size(), c.drawn ? 1 : 0);
        if (!c.drawn) continue;
        EXPECT_EQ(list.at(0).x, c.itemX);
        EXPECT_EQ(list.at(0).y, c.itemY);
        EXPECT_EQ(list.at(0).textureId, 12);
        EXPECT_EQ(list.at(0).width, 64);
        EXPECT_EQ(list.at(0).alpha, 255);
    }
}
