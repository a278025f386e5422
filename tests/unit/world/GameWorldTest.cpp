/*
 * Checks what the world puts on the render list in each game state, the order of the items, and
 * what clearing the world resets. Each test starts the game through SetUp and then drives
 * renderWorld directly, reading the list from the shared graphics object. Counts are exact, so a
 * change to the level's size or to what lies in view changes the expected numbers.
 */
#include <gtest/gtest.h>

#include "game/play/Snowballs.h"
#include "support/LevelFixture.h"
#include "world/GameWorld.h"

namespace {
struct World : PlayFixture, ::testing::Test {
    void SetUp() override { start(); }
    // Empties the list after counting, since a second call would otherwise count the items of the
    // first as well.
    std::size_t itemsIn(GameState state) {
        t->game.currentState = state;
        t->game.world->renderWorld(t->game);
        RenderList& list = t->graphics->worldRenderList();
        const auto count = static_cast<std::size_t>(list.size());
        list.clear();
        return count;
    }
};
}  // namespace

TEST_F(World, OnlyPlayAndTheInGameMenuShowTheWorld) {
    // Background 9 x 6 tiles of 128 at 0, 0, floor 17 x 12, the player twice; the snowballs are far away.
    const std::size_t level = 9 * 6 + 17 * 12 + 2;
    EXPECT_EQ(itemsIn(Playing), level);
    EXPECT_EQ(itemsIn(PausedMenu), level);
    for (GameState state : {MainMenu, ControlsScreen, HelpScreen, AboutScreen, GameOver, Exiting}) {
        EXPECT_EQ(itemsIn(state), 0u) << state;
    }
}

TEST_F(World, DrawingOrderIsBackgroundFloorPlayerThenSnowballs) {
    // Brings one snowball into view, which makes the total 54 + 204 + 3 = 261.
    t->game.snowballs[1].physics->x = 600;
    t->game.currentState = Playing;
    t->game.world->renderWorld(t->game);
    const RenderList& list = t->graphics->worldRenderList();
    ASSERT_EQ(list.size(), 9 * 6 + 17 * 12 + 3);
    EXPECT_EQ(list.at(0).z, 2);
    EXPECT_EQ(list.at(9 * 6).z, 0);
    EXPECT_EQ(list.at(9 * 6 + 17 * 12).textureId, player().currentTextureId);
    EXPECT_EQ(list.at(list.size() - 1).textureId, 8);
    EXPECT_EQ(list.at(list.size() - 1).width, 128);
}

TEST_F(World, ClearingKeepsTheLevelFilesAndTheViewportSize) {
    Viewport& view = t->game.world->viewport;
    view.x = 300;
    view.y = 5;
    // A copy taken before clearing, to compare with afterwards.
    const auto files = t->game.world->levelFiles;
    t->game.world->clearWorld(t->game);
    const GameWorld& world = *t->game.world;
    EXPECT_TRUE(world.layers.empty());
    EXPECT_EQ(world.spriteManager.player, nullptr);
    EXPECT_TRUE(world.spriteManager.sprites.empty());
    EXPECT_EQ(world.worldWidth, 0);
    EXPECT_EQ(world.currentLevel, 0);
    EXPECT_EQ(view.x, 0);
    EXPECT_EQ(view.y, 0);
    EXPECT_EQ(view.width, 1024);
    EXPECT_EQ(view.height, 767);
    EXPECT_EQ(world.levelFiles, files);
    // Rendering must also cope with the null player that clearing leaves.
    EXPECT_EQ(itemsIn(Playing), 0u);
}
