#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "core/GameTimer.h"
#include "game/records/PlayerRecords.h"
#include "gui/GameGui.h"
#include "support/LevelFixture.h"
#include "world/GameWorld.h"

namespace {

constexpr int keyA = 0x41, keyC = 0x43, keyD = 0x44, keyW = 0x57;

// A level in play with the viewport scrolled to 500, so that it can follow the player both ways.
struct KeyGame : PlayFixture {
    KeyGame() {
        start();
        t->game.world->viewport.x = 500;
    }
    void handleKeys() { t->game.keyHandler->handleKeys(t->game); }
    void clickSword() {
        press(VK_LBUTTON);
        compat::testing::setKeyDown(VK_LBUTTON, true);
    }
};

struct KeyControls : ::testing::Test {
    std::unique_ptr<KeyGame> g = std::make_unique<KeyGame>();
};

}  // namespace

TEST_F(KeyControls, TheEffectsOfTheKeysInPlay) {
    struct Case {
        const char* name;
        std::function<void(KeyGame&)> keys;
        int state;
        bool facingRight;
        float velocityX, velocityY;
        int viewportX;
        int period;
    };
    const Case cases[] = {
        {"A pressed starts running left", [](KeyGame& f) { f.press(keyA); }, 3, false, -3, 0, 494, 6},
        {"Left pressed starts running left", [](KeyGame& f) { f.press(VK_LEFT); }, 3, false, -3, 0, 494, 6},
        {"D pressed starts running right", [](KeyGame& f) { f.press(keyD); }, 1, true, 3, 0, 506, 6},
        {"Right pressed starts running right", [](KeyGame& f) { f.press(VK_RIGHT); }, 1, true, 3, 0, 506, 6},
        {"Right held runs without a new animation", [](KeyGame& f) { f.hold(VK_RIGHT); }, 0, true, 3, 0, 506,
         60},
        {"left wins over right",
         [](KeyGame& f) {
             f.hold(keyA);
             f.hold(VK_RIGHT);
         },
         0, false, -3, 0, 494, 60},
        {"Space without a run key jumps in the standing pose", [](KeyGame& f) { f.press(VK_SPACE); }, 0, true,
         0, -25, 500, 6},
        {"W while running right jumps right",
         [](KeyGame& f) {
             f.press(keyW);
             f.hold(keyD);
         },
         4, true, 3, -25, 506, 6},
        {"Up and Left pressed together jump left",
         [](KeyGame& f) {
             f.press(VK_UP);
             f.press(VK_LEFT);
         },
         5, false, -3, -25, 494, 6},
        {"a jump in the air gives no impulse",
         [](KeyGame& f) {
             f.player().airborne = true;
             f.press(VK_SPACE);
         },
         0, true, 0, 0, 500, 6},
        {"a strike while running right",
         [](KeyGame& f) {
             f.hold(keyD);
             f.clickSword();
         },
         6, true, 3, 0, 506, 60},
        {"a strike while running left",
         [](KeyGame& f) {
             f.hold(keyA);
             f.clickSword();
         },
         7, false, -3, 0, 494, 60},
        {"a strike standing still shows no strike", [](KeyGame& f) { f.clickSword(); }, 0, true, 0, 0, 500,
         60},
        {"a button held since an earlier frame does not strike",
         [](KeyGame& f) {
             f.hold(keyD);
             f.hold(VK_LBUTTON);
             compat::testing::setKeyDown(VK_LBUTTON, true);
         },
         0, true, 3, 0, 506, 60},
        {"a press that is no longer down does not strike",
         [](KeyGame& f) {
             f.hold(keyD);
             f.press(VK_LBUTTON);
         },
         0, true, 3, 0, 506, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyGame f;
        c.keys(f);
        f.handleKeys();
        const AnimatedSprite& p = f.player();
        EXPECT_EQ(p.currentState, c.state);
        EXPECT_EQ(p.facingRight, c.facingRight);
        EXPECT_FLOAT_EQ(p.physics.velocityX, c.velocityX);
        EXPECT_FLOAT_EQ(p.physics.velocityY, c.velocityY);
        EXPECT_EQ(f.t->game.world->viewport.x, c.viewportX);
        EXPECT_EQ(p.spriteType->animationPeriod, c.period);
        if (c.velocityX != 0) {
            EXPECT_FLOAT_EQ(p.boundingBox.x, p.physics.x);
        }
        compat::testing::resetAll();
    }
}

TEST_F(KeyControls, ReleasingOneOfTwoHeldKeysKeepsTheRunningState) {
    g->press(keyA);
    g->press(keyD);
    g->handleKeys();
    EXPECT_EQ(g->player().currentState, 1) << "D was pressed after A in the same frame";
    EXPECT_FLOAT_EQ(g->player().physics.velocityX, -3);
    g->hold(keyA);
    g->hold(keyD);
    g->handleKeys();
    g->release(keyA);
    g->handleKeys();
    EXPECT_FLOAT_EQ(g->player().physics.velocityX, 3);
    EXPECT_TRUE(g->player().facingRight);
    EXPECT_EQ(g->player().currentState, 1);

    // Left pressed and released, Right still held: runs right in the running-left pose.
    g->press(keyA);
    g->handleKeys();
    g->release(keyA);
    g->handleKeys();
    EXPECT_FLOAT_EQ(g->player().physics.velocityX, 3);
    EXPECT_EQ(g->player().currentState, 3);
}

TEST_F(KeyControls, TheViewportStopsOnePixelShortOfTheFarEdge) {
    Viewport& view = g->t->game.world->viewport;
    g->hold(keyD);
    view.x = 1017;
    g->handleKeys();
    EXPECT_EQ(view.x, 1023);
    g->handleKeys();
    EXPECT_EQ(view.x, 2048 - 1024 - 1);
    g->release(keyD);
    g->hold(keyA);
    view.x = 3;
    g->handleKeys();
    EXPECT_EQ(view.x, 0);
    EXPECT_EQ(view.y, 0);
}

TEST_F(KeyControls, TheViewportStaysInsideTheWorldVertically) {
    // A world taller than the viewport's 767 rows: the view's y stays within 0 ... height - 767 - 1.
    struct Case {
        int worldHeight, y, yAfter;
    };
    const Case cases[] = {{768, -4, 0},     {1000, -1, 0},    {1000, 100, 100},
                          {1000, 232, 232}, {1000, 233, 232}, {1000, 900, 232}};
    Viewport& view = g->t->game.world->viewport;
    g->hold(keyD);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.worldHeight) + " " + std::to_string(c.y));
        g->t->game.world->worldHeight = c.worldHeight;
        view.x = 100;
        view.y = c.y;
        g->handleKeys();
        EXPECT_EQ(view.y, c.yAfter);
    }
}

// A level no larger than the screen on an axis: the view stays at 0 there while the player runs, frame
// after frame, instead of going below 0 and back.
TEST_F(KeyControls, TheViewportStaysAtZeroWhereTheLevelIsNoLargerThanTheScreen) {
    Viewport& view = g->t->game.world->viewport;
    const struct {
        int worldWidth, worldHeight;
    } cases[] = {{600, 2000}, {1024, 2000}, {1025, 2000}, {2048, 600}, {2048, 767}, {600, 600}};
    for (int key : {keyD, keyA}) {
        g->hold(key);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.worldWidth) + " x " + std::to_string(c.worldHeight));
            g->t->game.world->worldWidth = c.worldWidth;
            g->t->game.world->worldHeight = c.worldHeight;
            view.x = 0;
            view.y = 0;
            for (int frame = 0; frame < 3; ++frame) {
                g->handleKeys();
                EXPECT_GE(view.x, 0);
                EXPECT_GE(view.y, 0);
                EXPECT_TRUE(c.worldWidth > view.width + 1 || view.x == 0) << view.x;
                EXPECT_TRUE(c.worldHeight > view.height + 1 || view.y == 0) << view.y;
            }
        }
        g->release(key);
    }
}

TEST_F(KeyControls, EscapeOpensTheInGameMenuAndTheNextPressResumes) {
    g->t->input->pointerX = 1000;
    g->t->input->pointerY = 10;
    g->press(VK_ESCAPE);
    g->t->runFrames(1);
    ASSERT_EQ(g->t->game.currentState, PausedMenu) << "the same press does not close it again";

    const GuiScreen& menu = *g->t->game.gui->screenAt(PausedMenu);
    const TextureManager& gui = g->t->graphics->guiTextureManager();
    ASSERT_EQ(menu.overlays.size(), 1u);
    const GuiOverlay& overlay = menu.overlays[0];
    EXPECT_EQ(overlay.textureId, gui.getTextureId(L"textures/gui/overlays/Ingame_Menu.bmp"));
    EXPECT_EQ(overlay.alpha, 200);
    EXPECT_EQ(overlay.width, 1024);
    EXPECT_EQ(overlay.height, 768);
    struct Expected {
        const wchar_t* command;
        const wchar_t* picture;
        int y;
    };
    const Expected expected[] = {{L"New Game", L"new_game", 100}, {L"Controls", L"controls", 200},
                                 {L"Start", L"resume_game", 300}, {L"Help", L"help", 400},
                                 {L"About", L"about", 500},       {L"Exit", L"exit_game", 600}};
    ASSERT_EQ(menu.buttons.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const GuiButton& b = *menu.buttons[i];
        const std::wstring folder = L"textures/gui/buttons/";
        EXPECT_EQ(b.command, expected[i].command);
        EXPECT_EQ(b.normalTextureId, gui.getTextureId(folder + expected[i].picture + L".bmp"));
        EXPECT_EQ(b.mouseOverTextureId, gui.getTextureId(folder + expected[i].picture + L"_mo.bmp"));
        EXPECT_GE(b.normalTextureId, 0);
        EXPECT_EQ(b.x, 400);
        EXPECT_EQ(b.y, expected[i].y);
        EXPECT_EQ(b.width, 200);
        EXPECT_EQ(b.height, 100);
        EXPECT_EQ(b.alpha, 255);
        EXPECT_NE(b.handler, nullptr);
    }
    // The level stays visible, frozen, behind the menu.
    EXPECT_FALSE(g->t->graphics->lastWorldItems.empty());

    g->press(VK_ESCAPE);
    g->t->runFrames(1);
    EXPECT_EQ(g->t->game.currentState, Playing);
}

TEST_F(KeyControls, ShiftCSwitchesTheCursorInEveryState) {
    const TextureManager& gui = g->t->graphics->guiTextureManager();
    const std::int32_t sword = gui.getTextureId(L"textures/gui/cursor/sword_cursor.bmp");
    const std::int32_t red = gui.getTextureId(L"textures/gui/cursor/red_sword_cursor.bmp");
    const std::int32_t& active = g->t->game.gui->cursor->activeTextureId;
    g->t->game.currentState = MainMenu;

    g->press(keyC);
    g->handleKeys();
    EXPECT_EQ(active, sword) << "C alone does nothing";
    g->hold(VK_SHIFT);
    g->handleKeys();
    EXPECT_EQ(active, red);
    g->hold(keyC);
    g->handleKeys();
    EXPECT_EQ(active, red) << "held, C switches once per press";
    g->press(keyC);
    g->handleKeys();
    EXPECT_EQ(active, sword);
}

TEST_F(KeyControls, HomeAndEndChangeTheFrameRateWithinTheirLimits) {
    struct Case {
        const char* name;
        int startFps;
        bool home, end;
        int frames;
        int fps, budget;
    };
    const Case cases[] = {
        {"Home for ten frames", 33, true, false, 10, 43, 23},
        {"Home at the top", 100, true, false, 3, 100, 10},
        {"End at the bottom", 1, false, true, 3, 1, 1000},
        {"End for three frames", 33, false, true, 3, 30, 33},
        {"Home wins over End, even at the top", 100, true, true, 3, 100, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTimer& timer = *g->t->game.timer;
        timer.targetFps = c.startFps;
        timer.targetFrameMillis = 1000 / c.startFps;
        g->releaseAll();
        if (c.home) g->hold(VK_HOME);
        if (c.end) g->hold(VK_END);
        // The keys work in every state: the frames go round a menu, play and the in-game menu.
        const GameState states[] = {HelpScreen, Playing, PausedMenu};
        for (int i = 0; i < c.frames; ++i) {
            g->t->game.currentState = states[i % 3];
            g->handleKeys();
        }
        EXPECT_EQ(timer.targetFps, c.fps);
        EXPECT_EQ(timer.targetFrameMillis, c.budget);
    }
}

TEST(KeyControlsWithoutALevel, EveryKeyIsHarmlessWithoutAPlayerCharacter) {
    PlayFixture f;
    f.t->game.world->levelFiles.clear();
    f.start();
    ASSERT_EQ(f.t->game.world->spriteManager.player, nullptr);
    for (int key : {keyA, keyD, keyW, VK_LEFT, VK_RIGHT, VK_SPACE, VK_UP, VK_LBUTTON}) f.press(key);
    compat::testing::setKeyDown(VK_LBUTTON, true);
    f.t->runFrames(3);
    EXPECT_EQ(f.t->game.currentState, Playing);
    f.press(VK_ESCAPE);
    f.t->runFrames(1);
    EXPECT_EQ(f.t->game.currentState, PausedMenu);
}

namespace {

// The keys of one's own: J strikes by default as a press; a rebound key takes over and the old one is dead.
TEST(PlayerKeys, JStrikesAndReboundKeysReplaceTheDefaults) {
    {
        KeyGame f;
        f.hold(keyD);
        f.press('J');
        f.handleKeys();
        EXPECT_EQ(f.player().currentState, 6) << "J strikes facing right";
        EXPECT_TRUE(f.player().attacking);
    }
    {
        KeyGame f;
        f.hold(keyD);
        f.hold('J');  // held, not newly pressed: no strike
        f.handleKeys();
        EXPECT_EQ(f.player().currentState, 0);
    }
    {
        KeyGame f;
        KeyBindings& keys = f.t->game.records->settings.keys;
        ASSERT_TRUE(keys.bind(KeyAction::Strike, 'K'));
        ASSERT_TRUE(keys.bind(KeyAction::RunLeft, 'Q'));
        f.hold(keyA);
        f.press('J');
        f.handleKeys();
        EXPECT_FLOAT_EQ(f.player().physics.velocityX, 0) << "A no longer runs";
        EXPECT_FALSE(f.player().attacking) << "J no longer strikes";
        f.releaseAll();
        f.hold('Q');
        f.press('K');
        f.handleKeys();
        EXPECT_FLOAT_EQ(f.player().physics.velocityX, -3);
        EXPECT_EQ(f.player().currentState, 7) << "K strikes facing left";
    }
}

// A pause key of one's own goes beside Escape: Escape, a focus loss (and so a hidden tab and the pad's Start,
// which are sent as Escape) still open the in-game menu in play, and each of them leaves it.
TEST(PlayerKeys, EscapeAndAFocusLossStillPauseBesideAPauseKeyOfOnesOwn) {
    const struct {
        const char* name;
        std::function<void(KeyGame&)> pause;
    } ways[] = {
        {"P", [](KeyGame& f) { f.press('P'); }},
        {"Escape", [](KeyGame& f) { f.press(VK_ESCAPE); }},
        {"focus loss", [](KeyGame& f) { f.t->game.keyHandler->focusLost(f.t->game); }},
    };
    for (const auto& opening : ways) {
        for (const auto& closing : ways) {
            if (std::string(closing.name) == "focus loss") continue;  // a focus loss only pauses
            SCOPED_TRACE(std::string(opening.name) + " then " + closing.name);
            KeyGame f;
            ASSERT_TRUE(f.t->game.records->settings.keys.bind(KeyAction::Pause, 'P'));
            opening.pause(f);
            f.handleKeys();
            EXPECT_EQ(f.t->game.currentState, PausedMenu);
            f.releaseAll();
            closing.pause(f);
            f.handleKeys();
            EXPECT_EQ(f.t->game.currentState, Playing);
        }
    }
}

}  // namespace
