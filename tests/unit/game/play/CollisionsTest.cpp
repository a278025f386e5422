#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/play/CollisionContext.h"
#include "game/play/Collisions.h"
#include "gui/GameGui.h"
#include "support/LevelFixture.h"
#include "world/GameWorld.h"

namespace {

struct Collisions : PlayFixture, ::testing::Test {
    void SetUp() override { start(); }
    void apply() { applyPhysicsAndCollisions(*t->game.collisionContext, t->game); }
    // Puts snowball i (even: 64 pixels at y 586, odd: 128 pixels at y 450) at x with a speed.
    Snowball& place(std::size_t i, float x, float velocityX) {
        Snowball& b = t->game.snowballs[i];
        b.physics->x = b.box->x = x;
        b.physics->velocityX = velocityX;
        return b;
    }
};

}  // namespace

TEST_F(Collisions, GravityAndLanding) {
    struct Case {
        const char* name;
        float y, velocityY, velocityX;
        int state;
        float yAfter, velocityYAfter;
        int stateAfter;
        bool airborneAfter;
    };
    const Case cases[] = {
        {"standing on the floor nothing happens", 650, 0, 0, 4, 650, 0, 4, false},
        {"in the air gravity adds 3", 640, -25, 0, 4, 640, -22, 4, true},
        {"gravity stops at 100", 600, 99, 0, 4, 600, 100, 4, true},
        {"landing from a left jump standing", 651, 12, 0, 5, 650, 0, 2, false},
        {"landing from a left jump running left", 651, 12, -3, 5, 650, 0, 3, false},
        {"landing from a right jump running left", 651, 12, -3, 4, 650, 0, 0, false},
        {"landing from a right jump running right", 660, 12, 3, 4, 650, 0, 1, false},
        {"landing from a left strike standing", 651, 12, 0, 7, 650, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatedSprite& p = player();
        p.physics.y = c.y;
        p.physics.velocityY = c.velocityY;
        p.physics.velocityX = c.velocityX;
        p.currentState = c.state;
        p.frameIndex = 2;
        p.airborne = c.y != 650;
        apply();
        EXPECT_FLOAT_EQ(p.physics.y, c.yAfter);
        EXPECT_FLOAT_EQ(p.physics.velocityY, c.velocityYAfter);
        EXPECT_EQ(p.currentState, c.stateAfter);
        EXPECT_EQ(p.airborne, c.airborneAfter);
        EXPECT_FLOAT_EQ(p.boundingBox.y, c.yAfter);
        if (c.y > 650) {
            EXPECT_EQ(p.frameIndex, 0);
        }
    }
}

TEST_F(Collisions, ThePlayerStaysInsideTheLevelJudgedByItsBox) {
    struct Case {
        float boxX, x, xAfter;
    };
    // The level is 2048 wide and the player 64: its box may end at 2048, no further.
    const Case cases[] = {{0, -5, 1},
                          {-3, -3, 1},
                          {0.5f, 0.5f, 0.5f},
                          {2048, 2050, 2048 - 64},
                          {2047.5f, 2047.5f, 2048 - 64},
                          {1984.5f, 1990, 2048 - 64},
                          {1984, 1984, 1984},
                          {1983.5f, 1983.5f, 1983.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxX);
        player().boundingBox.x = c.boxX;
        player().physics.x = c.x;
        apply();
        EXPECT_FLOAT_EQ(player().physics.x, c.xAfter);
        EXPECT_FLOAT_EQ(player().boundingBox.x, c.boxX) << "the box is left alone";
    }
}

TEST_F(Collisions, ASnowballCountsAsMetOnlyOnScreenAtHeightAndWithinThirteenUpdates) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::size_t snowball;
        float x, velocityX, playerBoxY;
        int viewportX;
        bool met;
    };
    // The player character stands at 200 (box y 650 unless said otherwise), with velocityX 0.
    const Case cases[] = {
        {"ten updates away", 0, 250, -5, 650, 0, true},
        {"thirteen updates away", 0, 265, -5, 650, 0, false},
        {"just under thirteen", 0, 264, -5, 650, 0, true},
        {"touching now", 0, 200, -5, 650, 0, true},
        {"behind the player, moving apart", 0, 150, -5, 650, 0, false},
        {"at the player's speed", 0, 250, 0, 650, 0, false},
        {"an undefined speed", 0, 250, nan, 650, 0, false},
        {"off screen, though overlapping", 0, 210, -5, 650, 300, false},
        {"a big snowball is too high for a standing player", 1, 250, -5, 650, 0, false},
        {"met at the top of its box", 1, 250, -5, 450, 0, true},
        {"met at the bottom of its box", 1, 250, -5, 578, 0, true},
        {"just below its box", 1, 250, -5, 578.5f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFixture f;
        f.start();
        f.t->game.world->viewport.x = c.viewportX;
        f.player().boundingBox.y = c.playerBoxY;
        f.player().physics.y = 650;
        Snowball& b = f.t->game.snowballs[c.snowball];
        b.physics->x = b.box->x = c.x;
        b.physics->velocityX = c.velocityX;
        applyPhysicsAndCollisions(*f.t->game.collisionContext, f.t->game);
        EXPECT_EQ(f.t->game.currentState, c.met ? GameOver : Playing);
    }
}

TEST_F(Collisions, AJumpingOrStrikingPlayerKnocksSnowballsAwayForAHundredEach) {
    for (int state : {4, 5, 6, 7}) {
        SCOPED_TRACE(state);
        player().currentState = state;
        player().score = 0;
        Snowball& first = place(0, 250, -5);
        Snowball& second = place(2, 230, -8);
        apply();
        EXPECT_EQ(t->game.currentState, Playing);
        EXPECT_EQ(player().currentState, state);
        EXPECT_EQ(player().score, 200) << "the second snowball is tested in the same frame";
        EXPECT_FLOAT_EQ(first.physics->x, 2048 + 1000);
        EXPECT_FLOAT_EQ(second.physics->x, 2048 + 1000);
        EXPECT_FLOAT_EQ(first.physics->velocityX, -5) << "it keeps its speed";
    }
}

TEST_F(Collisions, TwoContactsInOneFrameLeaveOneGameOverPictureAndTwoButtons) {
    place(0, 250, -5);
    place(2, 230, -5);
    apply();
    ASSERT_EQ(t->game.currentState, GameOver);
    EXPECT_TRUE(t->game.levelLoaded);
    EXPECT_TRUE(t->game.inGame);

    const GuiScreen& screen = *t->game.gui->screenAt(GameOver);
    const TextureManager& gui = t->graphics->guiTextureManager();
    ASSERT_EQ(screen.overlays.size(), 1u);
    EXPECT_EQ(screen.overlays[0].textureId, gui.getTextureId(L"textures/gui/overlays/Game_Over.bmp"));
    EXPECT_GE(screen.overlays[0].textureId, 0);
    EXPECT_EQ(screen.overlays[0].alpha, 200);
    EXPECT_EQ(screen.overlays[0].width, 1024);
    ASSERT_EQ(screen.buttons.size(), 2u);
    const GuiButton& exit = *screen.buttons[0];
    const GuiButton& newGame = *screen.buttons[1];
    EXPECT_EQ(exit.command, L"Exit");
    EXPECT_EQ(exit.y, 600);
    EXPECT_EQ(exit.normalTextureId, gui.getTextureId(L"textures/gui/buttons/exit_game.bmp"));
    EXPECT_EQ(exit.mouseOverTextureId, gui.getTextureId(L"textures/gui/buttons/exit_game_mo.bmp"));
    EXPECT_EQ(newGame.command, L"New Game");
    EXPECT_EQ(newGame.y, 500);
    EXPECT_EQ(newGame.x, 400);
    EXPECT_EQ(newGame.normalTextureId, gui.getTextureId(L"textures/gui/buttons/new_game.bmp"));
    EXPECT_FALSE(newGame.mouseOver);
    EXPECT_NE(exit.handler, nullptr);
    EXPECT_EQ(exit.handler, t->game.collisionContext->buttonHandler);

    // The frame shows the picture, the two buttons and the cursor, and no world.
    t->runFrames(1);
    EXPECT_EQ(t->graphics->lastGuiItems.size(), 4u);
    EXPECT_TRUE(t->graphics->lastWorldItems.empty());
}

TEST_F(Collisions, ANewGameGetsAContextOfItsOwn) {
    t->game.startNewGame();
    const CollisionContext& context = *t->game.collisionContext;
    EXPECT_EQ(context.player, &player());
    EXPECT_EQ(context.playerPhysics, &player().physics);
    EXPECT_EQ(context.snowballs, &t->game.snowballs);
    EXPECT_EQ(context.viewport, &t->game.world->viewport);
    EXPECT_EQ(context.gameOverOverlay.textureId, 0);
}
