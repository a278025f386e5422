// Plays the rules frame by frame through the real main-loop pass (input, collisions, sprite update,
// snowball move, score line) with a scripted key table, and no window.
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <map>

#include "game/play/Snowballs.h"
#include "gui/GameGui.h"
#include "support/LevelFixture.h"
#include "world/GameWorld.h"

namespace {

constexpr int keyD = 0x44;

std::time_t fixedClock() {
    return 1234567890;
}

struct Simulation : PlayFixture, ::testing::Test {
    void SetUp() override {
        setCalendarClock(fixedClock);
        start();
        // The snowballs wait beyond the level unless a scene brings one in.
        for (Snowball& b : t->game.snowballs) b.physics->velocityX = 0;
        t->input->onFrame = [this](Game&) {
            ++frame;
            compat::testing::setKeyDown(VK_LBUTTON, false);
            releaseAll();
            for (int key : held) hold(key);
            if (auto it = script.find(frame); it != script.end()) it->second();
        };
    }
    void TearDown() override { setCalendarClock(nullptr); }

    int frame = 0;
    std::vector<int> held;                        // keys held on every frame
    std::map<int, std::function<void()>> script;  // what happens at the start of a given frame
};

}  // namespace

TEST_F(Simulation, AJumpFromTheFloorRisesAndFallsBackToIt) {
    script[1] = [this] { press(VK_SPACE); };
    std::vector<float> heights;
    for (int i = 0; i < 19; ++i) {
        t->runFrames(1);
        heights.push_back(player().physics.y);
        EXPECT_GE(player().physics.velocityY, -100);
        EXPECT_LE(player().physics.velocityY, 100);
    }
    // The impulse -25 moves twice per frame; from the second frame gravity adds 3 before each move.
    EXPECT_EQ(heights, (std::vector<float>{600, 556, 518, 486, 460, 440, 426, 418, 416, 420, 430, 446, 468,
                                           496, 530, 570, 616, 668, 650}));
    EXPECT_FALSE(player().airborne);
    EXPECT_FLOAT_EQ(player().physics.velocityY, 0);
    EXPECT_EQ(player().currentState, 0) << "a jump without a run key stays in the standing pose";
    t->runFrames(5);
    EXPECT_FLOAT_EQ(player().physics.y, 650);
}

TEST_F(Simulation, ARunScrollsSixPixelsAFrameAndStopsShortOfTheFarEdge) {
    held = {keyD};
    script[1] = [this] { press(keyD); };
    const Viewport& view = t->game.world->viewport;
    for (int i = 1; i <= 170; ++i) {
        t->runFrames(1);
        ASSERT_EQ(view.x, 6 * i);
        ASSERT_FLOAT_EQ(player().physics.x, 200 + 6.0f * i) << "the player keeps its place on screen";
    }
    t->runFrames(1);
    EXPECT_EQ(view.x, 2048 - 1024 - 1);
    t->runFrames(200);
    EXPECT_EQ(view.x, 2048 - 1024 - 1);
    EXPECT_EQ(player().currentState, 1);
    EXPECT_EQ(t->game.currentState, Playing);
}

// The frame shows the player where the pass left it: running (and jumping) into the right end, the whole box
// stays inside the 2048-pixel level in every frame drawn, and ends at the edge.
TEST_F(Simulation, RunningIntoTheRightEndTheDrawnPlayerEndsAtTheEdge) {
    held = {keyD};
    script[1] = [this] { press(keyD); };
    script[330] = [this] { press(VK_SPACE); };
    for (int i = 1; i <= 360; ++i) {
        t->runFrames(1);
        ASSERT_LE(player().physics.x + 64, 2048.0f) << "frame " << i;
        ASSERT_LE(player().boundingBox.x + 64, 2048.0f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(player().physics.x, 2048 - 64);
    EXPECT_FLOAT_EQ(player().boundingBox.x, 2048 - 64);
    EXPECT_FLOAT_EQ(player().physics.velocityX, 3) << "still running";
}

TEST_F(Simulation, AStrikeKnocksASnowballAwayForExactlyAHundred) {
    held = {keyD};
    script[1] = [this] { press(keyD); };
    script[10] = [this] {
        // 50 pixels ahead of the running player, rolling at 5: met in 50 / 8 updates.
        Snowball& b = t->game.snowballs[0];
        b.physics->x = b.box->x = player().physics.x + 50;
        b.physics->velocityX = -5;
        press(VK_LBUTTON);
        compat::testing::setKeyDown(VK_LBUTTON, true);
    };
    t->runFrames(10);
    EXPECT_EQ(player().score, 100);
    EXPECT_EQ(player().currentState, 6);
    // Knocked to W + 1000, then rolled on by this frame's sprite update and snowball move.
    EXPECT_FLOAT_EQ(t->game.snowballs[0].physics->x, 2048 + 1000 - 3 * 5);
    EXPECT_EQ(t->graphics->lastTexts.at(0), L"Score: 100");
    t->runFrames(3);
    EXPECT_EQ(player().score, 100);
    EXPECT_EQ(t->game.currentState, Playing);
}

TEST_F(Simulation, AContactWhileStandingEndsTheGame) {
    script[5] = [this] {
        Snowball& b = t->game.snowballs[0];
        b.physics->x = b.box->x = 250;
        b.physics->velocityX = -5;
    };
    t->runFrames(5);
    ASSERT_EQ(t->game.currentState, GameOver);
    const GuiScreen& screen = *t->game.gui->screenAt(GameOver);
    EXPECT_EQ(screen.overlays.size(), 1u);
    ASSERT_EQ(screen.buttons.size(), 2u);
    EXPECT_EQ(screen.buttons[0]->command, L"Exit");
    EXPECT_EQ(screen.buttons[1]->command, L"New Game");
    // Nothing moves any more.
    const float x = t->game.snowballs[0].physics->x;
    t->runFrames(3);
    EXPECT_FLOAT_EQ(t->game.snowballs[0].physics->x, x);
    EXPECT_EQ(t->graphics->lastGuiItems.size(), 4u);
}
