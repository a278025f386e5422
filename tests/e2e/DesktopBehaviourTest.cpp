// How the game behaves among the other windows of a desktop, headless: the focus going and coming back,
// and the message boxes owned by the game window.
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "ReplayHarness.h"
#include "app/KivarroStartUp.h"
#include "core/Game.h"
#include "core/GameTimer.h"
#include "graphics/GameGraphics.h"
#include "platform/WindowsGameOS.h"
#include "support/FakeSound.h"

namespace {

constexpr const char* clickStart =
    "1 pointer 500 350\n"
    "2 button left down\n"
    "3 button left up\n";

struct Seen {
    GameState state = MainMenu;
    int guiItems = 0;
};

// The focus goes in pass `lost` and comes back in pass `back` (0: never), by the script's focus lines.
std::vector<Seen> runWithFocus(std::string script, std::uint32_t lost, std::uint32_t back) {
    if (lost) script += std::to_string(lost) + " focus lost\n";
    if (back) script += std::to_string(back) + " focus back\n";
    replay::Replay run(scriptOf(script));
    std::vector<Seen> seen;
    run.afterPass = [&](const Game& game, const replay::FrameFacts& facts) {
        seen.push_back(Seen{game.currentState, facts.guiItemsDrawn});
    };
    EXPECT_EQ(run.run(), 0);
    return seen;
}

TEST(FocusLoss, InPlayOpensTheInGameMenuAsEscapeDoesAndItStaysWhenTheFocusComesBack) {
    const std::vector<Seen> byEscape =
        runWithFocus(std::string(clickStart) + "20 key ESCAPE down\n21 key ESCAPE up\n30 stop\n", 0, 0);
    const std::vector<Seen> byFocus = runWithFocus(std::string(clickStart) + "30 stop\n", 20, 26);
    ASSERT_EQ(byFocus.size(), 30u);
    ASSERT_EQ(byEscape.size(), 30u);
    EXPECT_EQ(byFocus[18].state, Playing);
    for (std::size_t pass = 20; pass <= 30; ++pass) {
        EXPECT_EQ(byFocus[pass - 1].state, PausedMenu) << "pass " << pass;
        EXPECT_EQ(byFocus[pass - 1].guiItems, byEscape[pass - 1].guiItems) << "pass " << pass;
    }
    EXPECT_GT(byFocus[19].guiItems, 1);  // the menu's picture and buttons over the level
}

// Running right through five pauses: the pauses by focus loss leave the game where the Escape pauses leave
// it, the viewport with the player, to the last pixel.
TEST(FocusLoss, FivePausesByFocusLossEqualFivePausesByEscape) {
    OutputFolder out;
    std::string byEscape = std::string(clickStart) + "10 key D down\n";
    std::string byFocus = byEscape;
    for (int pause = 0; pause < 5; ++pause) {
        const int at = 20 + 30 * pause;
        const auto pass = [at](int offset) { return std::to_string(at + offset); };
        byEscape += pass(0) + " key ESCAPE down\n" + pass(1) + " key ESCAPE up\n";
        byFocus += pass(0) + " focus lost\n" + pass(5) + " focus back\n";
        // Resumed by Escape either way, D held all along.
        for (std::string* script : {&byEscape, &byFocus})
            *script += pass(10) + " key ESCAPE down\n" + pass(11) + " key ESCAPE up\n";
    }
    const auto dump = [&](const std::string& script, const std::string& name) {
        replay::Replay run(scriptOf(script + "175 dump " + out / name + "\n176 stop\n"));
        EXPECT_EQ(run.run(), 0) << name;
        for (const std::string& problem : run.problems()) ADD_FAILURE() << name << ": " << problem;
        return readFile(out / name);
    };
    const std::string escaped = dump(byEscape, "escape.json");
    ASSERT_FALSE(escaped.empty());
    EXPECT_EQ(dump(byFocus, "focus.json"), escaped);
}

// The pass that loses the focus runs with the keys as the pass before read them, none newly pressed; every
// later pass without the focus reads them up and is no new focus loss.
TEST(FocusLoss, ThePassThatLosesItHoldsTheKeysOnceAndPressesNone) {
    // End held lowers the frame rate a step a pass; once the focus has gone, the rate stays.
    std::vector<std::int32_t> fps;
    replay::Replay slower(scriptOf("5 key END down\n10 focus lost\n20 stop\n"));
    slower.afterPass = [&](const Game& game, const replay::FrameFacts&) {
        fps.push_back(game.timer->targetFps);
    };
    ASSERT_EQ(slower.run(), 0);
    ASSERT_EQ(fps.size(), 20u);
    EXPECT_EQ(fps[8], fps[4] - 4) << "End held lowers the rate each pass";
    EXPECT_EQ(fps[9], fps[8] - 1) << "the pass that loses the focus still holds End";
    for (std::size_t pass = 11; pass <= 20; ++pass) EXPECT_EQ(fps[pass - 1], fps[9]) << "pass " << pass;

    // J pressed in the pass before the focus goes strikes once, not again in the pass that loses it.
    replay::Replay run(
        scriptOf(std::string(clickStart) + "10 key D down\n29 key J down\n30 focus lost\n40 stop\n"));
    FakeSound* heard = nullptr;
    run.beforeFirstPass = [&](Game& game) {
        auto sound = std::make_unique<FakeSound>();
        heard = sound.get();
        game.sound = std::move(sound);
    };
    std::vector<GameState> states;
    run.afterPass = [&](const Game& game, const replay::FrameFacts&) { states.push_back(game.currentState); };
    ASSERT_EQ(run.run(), 0);
    ASSERT_NE(heard, nullptr);
    ASSERT_EQ(states.size(), 40u);
    EXPECT_EQ(states[28], Playing);
    EXPECT_EQ(states[29], PausedMenu);
    EXPECT_EQ(std::count(heard->effects.begin(), heard->effects.end(), SoundEffect::Strike), 1);
}

TEST(FocusLoss, OutsidePlayChangesNothing) {
    // On the main menu, and in the in-game menu itself.
    const std::vector<Seen> onMenu = runWithFocus("20 stop\n", 6, 0);
    EXPECT_EQ(onMenu.back().state, MainMenu);
    const std::vector<Seen> paused =
        runWithFocus(std::string(clickStart) + "10 key ESCAPE down\n11 key ESCAPE up\n20 stop\n", 16, 18);
    for (std::size_t pass = 10; pass <= 20; ++pass) EXPECT_EQ(paused[pass - 1].state, PausedMenu);
}

TEST(MessageBoxes, TheQuestionsAreOwnedByTheGameWindow) {
    // "Exit" on the main menu, answered No.
    replay::Replay run(
        scriptOf("1 pointer 500 750\n2 answer no\n2 button left down\n3 button left up\n5 stop\n"));
    EXPECT_EQ(run.run(), 0);
    const auto& boxes = compat::testing::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].ownedByGameWindow);
}

}  // namespace

namespace {

TEST(Letterbox, AWindowOfAnotherShapeGetsThePictureInItsFourByThreeArea) {
    replay::Replay run(scriptOf(std::string(clickStart) + "12 stop\n"));
    std::optional<compat::testing::PresentedArea> at4by3, at16by9;
    run.afterPass = [&](const Game&, const replay::FrameFacts& facts) {
        if (facts.pass == 5) at4by3 = compat::testing::presentedDestination();
        if (facts.pass == 5) compat::testing::setClientArea(0, 0, 1366, 768);  // a 16 : 9 window
        if (facts.pass == 10) at16by9 = compat::testing::presentedDestination();
    };
    EXPECT_EQ(run.run(), 0);
    ASSERT_TRUE(at4by3.has_value());
    EXPECT_EQ(at4by3->width, 1024);
    EXPECT_EQ(at4by3->height, 768);
    ASSERT_TRUE(at16by9.has_value());
    EXPECT_EQ(at16by9->left, 171);
    EXPECT_EQ(at16by9->top, 0);
    EXPECT_EQ(at16by9->width, 1024);
    EXPECT_EQ(at16by9->height, 768);
    EXPECT_EQ(compat::testing::presentedFrameWidth(), 1024);  // the back buffer keeps the game's size
}

}  // namespace

namespace {

TEST(FullScreenStart, TheCommandLineStartsTheGameOverTheWholeScreen) {
    compat::setHostMode(compat::HostMode::Headless);
    compat::testing::resetAll();
    compat::testing::setScreen(1280, 1024);
    CommandLine commandLine;
    commandLine.fullScreen = true;
    std::unique_ptr<Game> game = startKivarro(nullptr, SW_SHOWDEFAULT, commandLine);
    ASSERT_NE(game, nullptr);
    const auto& os = static_cast<const WindowsGameOS&>(*game->os);
    EXPECT_TRUE(os.isFullScreen());
    RECT client{};
    GetClientRect(os.windowHandle, &client);
    EXPECT_EQ(client.right, 1280);
    EXPECT_EQ(client.bottom, 1024);
    game->graphics->releaseAll();
    game.reset();
    compat::testing::resetAll();
}

}  // namespace
