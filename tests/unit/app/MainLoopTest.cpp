/*
 * Drives whole passes of the main loop on fakes and reads back what they recorded: the call log
 * for the order of steps, the last queued items and texts for what was drawn, and counters for
 * frames and releases. Some tests run single passes with runFrames; others call runMainLoop, which
 * adds the restart before the loop and the release after it. Input is set on the fake before the
 * pass that is to see it.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "gui/GameGui.h"
#include "support/TestGame.h"
#include "world/GameWorld.h"

namespace {

struct MainLoop : ::testing::Test {
    void SetUp() override {
        compat::setHostMode(compat::HostMode::Headless);
        compat::testing::resetAll();
        t.game.world->levelFiles.clear();
    }
    void TearDown() override { compat::testing::resetAll(); }

    std::vector<std::string> callsAfter(std::size_t start) const {
        return std::vector<std::string>(t.calls.begin() + static_cast<std::ptrdiff_t>(start), t.calls.end());
    }

    TestGame t;
};

// A small world that draws one item a frame, so a test can see whether the world was queued.
struct OneTileLayer : WorldLayer {
    void addToRenderList(RenderList& list, const Viewport&) const override {
        list.addRenderItem(77, 0, 0, 0, 255, 64, 64);
    }
};

}  // namespace

TEST_F(MainLoop, OnePassRunsItsStepsInOrder) {
    t.runFrames(1);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"pumpMessages", "processFrameInput", "pollKeyboard",
                                                 "endFrame", "drawFrame"}));
}

TEST_F(MainLoop, TheCursorIsAlwaysTheLastGuiItem) {
    t.input->pointerX = 500;
    t.input->pointerY = 350;
    // Exiting must stay last: the size check after the loop reads the items of the final pass, and
    // that state has no screen to add its own.
    for (GameState state : {MainMenu, ControlsScreen, Exiting}) {
        t.game.currentState = state;
        t.runFrames(1);
        // An ASSERT, because back() on an empty list is undefined.
        ASSERT_FALSE(t.graphics->lastGuiItems.empty());
        const RenderItem& last = t.graphics->lastGuiItems.back();
        EXPECT_EQ(last.textureId, t.game.gui->cursor->activeTextureId);
        EXPECT_EQ(last.x, 500);
        EXPECT_EQ(last.y, 350);
    }
    // A state without a screen draws the cursor alone.
    EXPECT_EQ(t.graphics->lastGuiItems.size(), 1u);
}

TEST_F(MainLoop, TheMainMenuFrameHoldsSplashButtonsCursorAndScore) {
    t.runFrames(1);
    ASSERT_EQ(t.graphics->lastGuiItems.size(), 8u);       // the splash, six buttons, the cursor
    EXPECT_EQ(t.graphics->lastGuiItems[0].textureId, 8);  // the splash
    EXPECT_EQ(t.graphics->lastGuiItems[0].alpha, 200);
    EXPECT_TRUE(t.graphics->lastWorldItems.empty());
    EXPECT_EQ(t.graphics->lastTexts, (std::vector<std::wstring>{L"Score: 0"}));
}

TEST_F(MainLoop, TheWorldIsQueuedOnlyInPlayAndInTheInGameMenu) {
    // Start comes first so that the level is built before the layer is added to it. The loop then
    // sets currentState directly instead of through changeState, so no transition touches the
    // world between cases.
    t.game.buttonHandler->handleCommand(t.game, L"Start");
    t.game.world->layers.push_back(std::make_unique<OneTileLayer>());
    struct Case {
        GameState state;
        bool worldDrawn;
    };
    for (const Case& c :
         {Case{Playing, true}, Case{PausedMenu, true}, Case{MainMenu, false}, Case{ControlsScreen, false},
          Case{HelpScreen, false}, Case{AboutScreen, false}, Case{GameOver, false}, Case{Exiting, false}}) {
        t.game.currentState = c.state;
        t.runFrames(1);
        EXPECT_EQ(!t.graphics->lastWorldItems.empty(), c.worldDrawn) << "state " << c.state;
    }
}

TEST_F(MainLoop, TheScoreLineIsRewrittenOnlyInPlay) {
    t.game.buttonHandler->handleCommand(t.game, L"Start");
    AnimatedSprite stand_in;
    stand_in.score = 300;
    t.game.world->spriteManager.player = &stand_in;

    // The pause is tried first, with the player's score already at 300: the line still reading 0
    // shows that this pass left it alone. The same score appears after one pass in play.
    t.game.currentState = PausedMenu;
    t.runFrames(1);
    EXPECT_EQ(t.graphics->lastTexts[0], L"Score: 0");
    t.game.currentState = Playing;
    t.runFrames(1);
    EXPECT_EQ(t.graphics->lastTexts[0], L"Score: 300");
    // The fixture's game outlives stand_in, so a pointer left here would dangle while the game is
    // torn down.
    t.game.world->spriteManager.player = nullptr;
}

TEST_F(MainLoop, ExitConfirmedCompletesThePassThenReleasesTheGraphicsOnce) {
    compat::testing::scriptMessageBoxAnswer(IDYES);
    t.input->pointerX = 450;
    t.input->pointerY = 740;  // on "Exit" only
    t.input->clickThisFrame = true;

    t.game.runMainLoop();
    EXPECT_EQ(t.game.currentState, Exiting);
    // The confirmed exit falls in the middle of the pass: requestShutdown comes after the keyboard
    // is polled, yet endFrame and drawFrame still follow, and releaseAll waits until the loop has
    // ended.
    EXPECT_EQ(t.calls,
              (std::vector<std::string>{"restart", "pumpMessages", "processFrameInput", "pollKeyboard",
                                        "requestShutdown", "endFrame", "drawFrame", "releaseAll"}));
    EXPECT_EQ(t.graphics->releaseCount, 1);
}

TEST_F(MainLoop, ClosingTheWindowEndsTheLoopAfterThatPass) {
    int pumps = 0;
    // The state changes at the start of the third pass, which still runs to its end: three pumps,
    // three timer frames and three drawn frames. The lambda holds pumps by reference, so it may
    // run only while this test does.
    t.os->onPump = [&] {
        if (++pumps == 3) t.game.changeState(Exiting);  // the window procedure's WM_DESTROY
    };
    t.game.runMainLoop();
    EXPECT_EQ(pumps, 3);
    EXPECT_EQ(t.timer->frames, 3u);
    EXPECT_EQ(t.graphics->framesDrawn, 3);
    EXPECT_EQ(t.os->shutdownRequests, 1);
    EXPECT_EQ(t.graphics->releaseCount, 1);
}

TEST_F(MainLoop, AGameThatIsAlreadyExitingRunsNoPass) {
    t.game.currentState = Exiting;
    t.game.runMainLoop();
    // The state is tested before the first pass, while the restart and the release lie outside the
    // loop and happen even when no pass runs.
    EXPECT_EQ(t.calls, (std::vector<std::string>{"restart", "releaseAll"}));
}

TEST_F(MainLoop, ClicksOnSharedRowsGoToTheButtonAddedFirst) {
    struct Case {
        int y;
        GameState after;
        int boxes;
    };
    // Row 400 lies on Start and Controls; row 700 on About and Exit, which was added first of all.
    for (const Case& c : {Case{400, Playing, 0}, Case{700, MainMenu, 1}, Case{350, Playing, 0},
                          Case{450, ControlsScreen, 0}}) {
        // Called again for each case to clear the recorded message boxes. Otherwise the box shown
        // for row 700 would still be counted at row 350, which expects none.
        SetUp();
        // A new game for each case, since a click such as the one on row 400 leaves the main menu.
        TestGame fresh;
        fresh.game.world->levelFiles.clear();
        // Answering No keeps the game in the main menu, so the box count alone tells that Exit,
        // not About, took the click on row 700.
        if (c.boxes) compat::testing::scriptMessageBoxAnswer(IDNO);
        fresh.input->pointerX = 412;
        fresh.input->pointerY = c.y;
        fresh.input->clickThisFrame = true;
        fresh.runFrames(1);
        EXPECT_EQ(fresh.game.currentState, c.after) << "row " << c.y;
        EXPECT_EQ(compat::testing::shownMessageBoxes().size(), static_cast<std::size_t>(c.boxes));
    }
}

// The fakes run the game's own input steps: the menus' keys, and a pointer move giving the menu back to the
// mouse, work on them as on the real service.
TEST_F(MainLoop, TheFakesRunTheGamesInputSteps) {
    GuiScreen& menu = *t.game.gui->screenAt(MainMenu);
    t.input->keyStates[VK_DOWN] = KeyState{true, true, true};
    t.runFrames(1);
    EXPECT_TRUE(menu.hasHighlight());
    // The key is let go first, so the second pass sees a pointer move and no further key press.
    t.input->keyStates[VK_DOWN] = KeyState{};
    t.input->pointerX = 3;
    t.runFrames(1);
    EXPECT_FALSE(menu.hasHighlight());
}
