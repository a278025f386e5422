/*
 * Checks the 50 snowballs of a new game: their two kinds, their starting place, their random
 * speeds and their movement. Each test starts from a running game and reads t->game.snowballs,
 * whose entries point into sprites owned by the world's sprite manager. Movement is split between
 * the sprite update, which adds the speed once, and moveSnowballs, which adds it twice more.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/play/Snowballs.h"
#include "support/LevelFixture.h"
#include "world/GameWorld.h"

namespace {
struct Snowballs : PlayFixture, ::testing::Test {
    void SetUp() override { start(); }
    // Removes the fixed clock, so that it does not carry over into later tests.
    void TearDown() override { setCalendarClock(nullptr); }
};
std::time_t fixedClock() {
    return 1700000000;
}
}  // namespace

TEST_F(Snowballs, FiftyOfTwoKindsStartBeyondTheLevel) {
    const auto& balls = t->game.snowballs;
    ASSERT_EQ(balls.size(), 50u);
    EXPECT_EQ(t->game.world->spriteManager.sprites.size(), 51u);
    EXPECT_EQ(t->game.world->spriteManager.spriteTypes.size(), 51u);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(i);
        const Snowball& b = balls[i];
        // Even indexes are the 64-pixel kind with picture 7, odd ones the 128-pixel kind with
        // picture 8.
        const bool big = i % 2 == 0;
        EXPECT_EQ(b.sprite->spriteType->textureIds, std::vector<std::int32_t>{big ? 7 : 8});
        EXPECT_EQ(b.sprite->spriteType->width, big ? 64 : 128);
        EXPECT_EQ(b.sprite->spriteType->stateNames, std::vector<std::wstring>{L"MOVING"});
        EXPECT_FLOAT_EQ(b.box->width, big ? 64 : 128);
        EXPECT_FLOAT_EQ(b.physics->y, big ? 586 : 450);
        // The level is 2048 wide and the snowballs wait 1000 pixels beyond it.
        EXPECT_FLOAT_EQ(b.physics->x, 3048);
        EXPECT_FLOAT_EQ(b.box->x, 3048);
        // Both pointers refer to the sprite's own members, so moving a snowball moves what is
        // drawn.
        EXPECT_EQ(b.physics, &b.sprite->physics);
        EXPECT_EQ(b.box, &b.sprite->boundingBox);
        EXPECT_EQ(b.sprite->currentTextureId, big ? 7 : 8) << "its own picture from the start";
        EXPECT_GE(b.physics->velocityX, -8);
        EXPECT_LE(b.physics->velocityX, -2);
        // The round trip through int shows that the speed is a whole number, which leaves seven
        // values from -8 to -2.
        EXPECT_EQ(b.physics->velocityX, static_cast<float>(static_cast<int>(b.physics->velocityX)));
        // Shifted by one because the player holds index 0.
        EXPECT_EQ(t->game.world->spriteManager.sprites[i + 1].get(), b.sprite);
    }
}

TEST_F(Snowballs, TheSameCalendarSecondGivesTheSameSpeeds) {
    // Set before the first speeds() call, since the game begun in SetUp drew its speeds under the
    // ordinary clock.
    setCalendarClock(fixedClock);
    auto speeds = [this] {
        t->game.startNewGame();
        std::vector<float> v;
        for (const Snowball& b : t->game.snowballs) v.push_back(b.physics->velocityX);
        return v;
    };
    const auto first = speeds();
    EXPECT_EQ(speeds(), first);
    // The speeds every build draws in that second, as every recording made so far has them.
    const std::vector<float> expectedStart{-4, -5, -4, -5, -4, -2, -3, -4};
    EXPECT_EQ(std::vector<float>(first.begin(), first.begin() + 8), expectedStart);
    // Fifty draws from seven speeds are not all alike.
    std::set<float> seen(first.begin(), first.end());
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(Snowballs, EachFrameTheyTravelThreeTimesTheirSpeedAndComeBackFromBelowZero) {
    struct Case {
        const char* name;
        float x, speed;
        float afterMove;
    };
    // The test for zero looks at the position before the move: -1 goes to 2048 + 100 = 2148
    // without moving further, while 0 is not below zero and moves by 2 * -5 to -10.
    const Case cases[] = {
        {"rolling on", 95, -5, 85},  // 100 before the sprite update
        {"below zero comes back at W + 100", -1, -5, 2148},
        {"exactly at zero travels on", 0, -5, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 3 is odd, hence the height of 450 expected below.
        Snowball& b = t->game.snowballs[3];
        b.physics->x = c.x;
        b.physics->velocityX = c.speed;
        moveSnowballs(t->game);
        EXPECT_FLOAT_EQ(b.physics->x, c.afterMove);
        EXPECT_FLOAT_EQ(b.box->x, c.afterMove);
        EXPECT_FLOAT_EQ(b.box->y, 450);
    }
    // With the sprite update of the main loop a snowball at 100 with speed -5 is at 85 a frame later.
    Snowball& b = t->game.snowballs[0];
    b.physics->x = 100;
    b.physics->velocityX = -5;
    // The sprite update takes 100 to 95, and moveSnowballs then takes it to 85.
    t->game.world->spriteManager.updateSprites();
    moveSnowballs(t->game);
    EXPECT_FLOAT_EQ(b.physics->x, 85);
}
