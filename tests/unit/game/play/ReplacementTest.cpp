/*
 * Repeats the cycle of losing, starting a new game and opening the menu, and checks that nothing
 * piles up and no stale pointer remains. The fixture's helpers drive the game through keys, button
 * commands and a snowball placed on the player, and holdings() counts what the game then owns. The
 * helpers depend on the current state: a game can be lost only while Playing, so tests return from
 * the menu first.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "game/play/CollisionContext.h"
#include "game/play/Collisions.h"
#include "gui/GameGui.h"
#include "support/LevelFixture.h"
#include "world/GameWorld.h"
#include "world/TiledLayer.h"

namespace {

// How much the world, the sprite manager and the GUI screens hold.
struct Holdings {
    std::size_t layers, tiles, sprites, spriteTypes, snowballs, worldTextures, guiTextures;
    // One entry per GUI screen, in the order of gui->screens. The tests index them by game state,
    // so that order must match the state values.
    std::vector<std::size_t> buttonsPerScreen, overlaysPerScreen;
    // Compares all members, so a count added to the struct is checked without touching the tests.
    bool operator==(const Holdings&) const = default;
};

Holdings holdings(TestGame& t) {
    // The braces zero the counts, which matters for tiles because it is summed up over the layers.
    Holdings h{};
    const GameWorld& world = *t.game.world;
    h.layers = world.layers.size();
    for (const auto& layer : world.layers) h.tiles += dynamic_cast<const TiledLayer&>(*layer).tiles.size();
    h.sprites = world.spriteManager.sprites.size();
    h.spriteTypes = world.spriteManager.spriteTypes.size();
    h.snowballs = t.game.snowballs.size();
    h.worldTextures = t.graphics->worldTextures().getTexturePaths().size();
    h.guiTextures = t.graphics->guiTextures().getTexturePaths().size();
    for (const auto& screen : t.game.gui->screens) {
        h.buttonsPerScreen.push_back(screen->buttons.size());
        h.overlaysPerScreen.push_back(screen->overlays.size());
    }
    return h;
}

struct Replacement : PlayFixture, ::testing::Test {
    void SetUp() override { start(); }
    void openMenu() {
        press(VK_ESCAPE);
        t->runFrames(1);
        // Without the release Escape would still be down in the frames that follow.
        releaseAll();
    }
    void newGame() {
        // The command asks for confirmation, so the Yes must be queued before it runs.
        compat::testing::scriptMessageBoxAnswer(IDYES);
        t->game.buttonHandler->handleCommand(t->game, L"New Game");
    }
    void loseGame() {
        // Fetched anew on each call, because a new game replaces the snowballs.
        Snowball& b = t->game.snowballs[0];
        // The player stands at x 200 and is 64 wide, so 250 lies inside its span up to 264.
        // Position and box are both set because the box does not follow a direct write to the
        // position.
        b.physics->x = b.box->x = 250;
        b.physics->velocityX = -5;
        t->runFrames(1);
    }
};

}  // namespace

TEST_F(Replacement, AHundredGamesAndMenuOpeningsHoldWhatTheFirstHeld) {
    openMenu();
    loseGame();
    ASSERT_EQ(t->game.currentState, PausedMenu) << "the menu is open: nothing collides";
    t->game.changeState(Playing);
    loseGame();
    ASSERT_EQ(t->game.currentState, GameOver);
    newGame();
    openMenu();
    // Taken after one whole cycle, when the game-over screen and the menu have both been shown and
    // their pictures loaded. An earlier snapshot could differ for that reason alone.
    const Holdings first = holdings(*t);
    EXPECT_EQ(first.buttonsPerScreen[PausedMenu], 6u);
    EXPECT_EQ(first.overlaysPerScreen[PausedMenu], 1u);
    EXPECT_EQ(first.buttonsPerScreen[GameOver], 2u);
    EXPECT_EQ(first.sprites, 51u);

    for (int i = 0; i < 99; ++i) {
        // Each round starts with the menu open, where loseGame would have no effect.
        t->game.changeState(Playing);
        loseGame();
        ASSERT_EQ(t->game.currentState, GameOver);
        newGame();
        openMenu();
    }
    EXPECT_EQ(holdings(*t), first);

    // A hundred openings still show one overlay and six buttons, with the cursor on top.
    t->runFrames(1);
    const auto& items = t->graphics->lastGuiItems;
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items.back().textureId, t->game.gui->cursor->activeTextureId);
    EXPECT_EQ(t->game.currentState, PausedMenu);
}

TEST_F(Replacement, TheButtonsOfEveryScreenStillWorkAfterManyOpenings) {
    for (int i = 0; i < 5; ++i) {
        openMenu();
        t->game.changeState(Playing);
    }
    loseGame();
    openMenu();  // in GameOver Escape does nothing
    ASSERT_EQ(t->game.currentState, GameOver);
    // Click "New Game" of the game-over screen, then "Help" of the main menu after an exit.
    t->input->pointerX = 450;
    t->input->pointerY = 550;
    t->input->clickThisFrame = true;
    compat::testing::scriptMessageBoxAnswer(IDYES);
    t->runFrames(1);
    EXPECT_EQ(t->game.currentState, Playing);
    // The new game made a new player, so the collision context must point to that one and not to
    // the released one.
    EXPECT_EQ(t->game.collisionContext->player, &player());

    openMenu();
    // pointerX is still 450 from the earlier click.
    t->input->pointerY = 650;  // "Exit"
    t->input->clickThisFrame = true;
    compat::testing::scriptMessageBoxAnswer(IDYES);
    t->runFrames(1);
    ASSERT_EQ(t->game.currentState, MainMenu);
    EXPECT_EQ(t->game.snowballs.size(), 0u) << "the list let go of the released sprites";
    EXPECT_EQ(t->game.collisionContext->player, nullptr);
    t->input->pointerX = 450;
    t->input->pointerY = 550;  // "Help"
    t->input->clickThisFrame = true;
    t->runFrames(1);
    EXPECT_EQ(t->game.currentState, HelpScreen);
}
