// The real start-up and main loop, headless, driven by scripts as a player would drive the game.
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <vector>

#include "ReplayHarness.h"
#include "core/Game.h"
#include "core/GameTimer.h"
#include "game/play/Snowballs.h"
#include "gui/GameGui.h"
#include "world/GameWorld.h"
#include "world/PhysicalProperties.h"

namespace {

// The main menu's "Start" button is at (412, 300) and 200 x 100; "Exit" at (412, 700).
constexpr const char* clickStart =
    "1 pointer 500 350\n"
    "2 button left down\n"
    "3 button left up\n";

// One entry is pushed after each pass, so frames[i] holds pass i + 1: frames[0] is the menu before
// the click, frames[1] the pass in which the button goes down.
struct Frame {
    GameState state;
    int guiItems;
    int worldItems;
};

TEST(PlayThrough, StartBuildsTheLevelAndDrawsIt) {
    replay::Replay run(scriptOf(std::string(clickStart) + "30 stop\n"));
    std::vector<Frame> frames;
    std::uint32_t menuPixel = 0;
    std::uint32_t floorPixel = 0;
    run.afterPass = [&](const Game& game, const replay::FrameFacts& facts) {
        frames.push_back(Frame{game.currentState, facts.guiItemsDrawn, facts.worldItemsDrawn});
        if (facts.pass == 1) menuPixel = compat::testing::presentedPixel(200, 600);
        if (facts.pass == 30) floorPixel = compat::testing::presentedPixel(200, 740);
    };
    EXPECT_EQ(run.run(), 0);
    EXPECT_TRUE(run.problems().empty());
    // The pass that carries the stop line is still run and reported, so "30 stop" gives 30
    // entries. The assertion comes before the indexing below, which needs at least two.
    ASSERT_EQ(frames.size(), 30u);
    EXPECT_EQ(frames[0].state, MainMenu);
    EXPECT_EQ(frames[0].worldItems, 0);
    EXPECT_EQ(frames[0].guiItems, 8);     // splash, six buttons, cursor
    EXPECT_EQ(frames[1].state, Playing);  // the click of pass 2
    EXPECT_GT(frames[1].worldItems, 0);
    EXPECT_EQ(frames[1].guiItems, 1);  // only the cursor over the level

    const Game& game = *run.game();
    EXPECT_TRUE(game.levelLoaded);
    EXPECT_TRUE(game.inGame);
    EXPECT_EQ(game.snowballs.size(), 50u);
    // The sprite manager's player pointer is null until a level is built, so this also shows that
    // the click did more than change the state.
    ASSERT_NE(game.world->spriteManager.player, nullptr);
    EXPECT_EQ(compat::testing::presentedFrameWidth(), 1024);
    EXPECT_EQ(compat::testing::presentedFrameHeight(), 768);
    // The snowy floor is bright; the menu there shows something else.
    EXPECT_GT((floorPixel >> 16) & 0xFF, 180u);
    // Bits 16 to 23 and the low byte must both exceed 180, which a strongly coloured pixel would
    // fail; the middle byte is not looked at.
    EXPECT_GT(floorPixel & 0xFF, 180u);
    EXPECT_NE(menuPixel, floorPixel);
}

// D is held from pass 10 to pass 30, so pass 20 samples the viewport in mid-run and the end of the
// script samples it again. Both must grow, which rules out a single jump of the view.
TEST(PlayThrough, RunningRightScrollsTheViewport) {
    replay::Replay run(scriptOf(std::string(clickStart) + "10 key D down\n30 key D up\n40 stop\n"));
    // Starts below zero so that a run that never reaches pass 20 fails the check for a positive
    // value.
    int viewportAt20 = -1;
    run.afterPass = [&](const Game& game, const replay::FrameFacts& facts) {
        if (facts.pass == 20) viewportAt20 = game.world->viewport.x;
    };
    EXPECT_EQ(run.run(), 0);
    EXPECT_GT(viewportAt20, 0);
    EXPECT_GT(run.game()->world->viewport.x, viewportAt20);
    const AnimatedSprite* player = run.game()->world->spriteManager.player;
    ASSERT_NE(player, nullptr);  // no level was built
    // D was released at pass 30 and the run stops at 40, so the player must keep facing the way it
    // last ran.
    EXPECT_TRUE(player->facingRight);
}

TEST(PlayThrough, AClickAfterEscapeInTheSamePassGoesToTheInGameMenu) {
    // Pass 10: Escape opens the in-game menu, and the click over its "Exit" (400, 600) asks first.
    replay::Replay run(scriptOf(std::string(clickStart) +
                                "9 pointer 500 650\n"
                                "10 key ESCAPE down\n10 button left down\n10 answer no\n"
                                "11 key ESCAPE up\n11 button left up\n"
                                "15 stop\n"));
    // Starts at a state other than the expected one, so the last check cannot pass if the callback
    // never runs.
    GameState lastState = MainMenu;
    run.afterPass = [&](const Game& game, const replay::FrameFacts&) { lastState = game.currentState; };
    EXPECT_EQ(run.run(), 0);
    const auto& boxes = compat::testing::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"Are you sure?");
    EXPECT_EQ(boxes[0].answer, IDNO);
    // Answering no leaves the in-game menu open: play is not resumed and the main menu is not
    // entered.
    EXPECT_EQ(lastState, PausedMenu);
}

// The dump line at pass 50 lies far beyond the end of the run, so it makes an early exit visible
// as a problem. The button acts when it goes down, in pass 2, so the release scripted for pass 3
// is not reached either, yet only one problem is reported.
TEST(PlayThrough, ExitAnsweredYesOnTheMainMenuEndsTheRun) {
    replay::Replay run(scriptOf(
        "1 pointer 500 750\n2 answer yes\n2 button left down\n3 button left up\n50 dump never.json\n"));
    std::vector<GameState> states;
    run.afterPass = [&](const Game& game, const replay::FrameFacts&) { states.push_back(game.currentState); };
    EXPECT_EQ(run.run(), 3);         // the dump of pass 50 was never written
    EXPECT_EQ(run.passesRun(), 2u);  // the pass of the confirmation is finished, then the loop ends
    EXPECT_EQ(states.back(), Exiting);
    ASSERT_EQ(run.problems().size(), 1u);
    EXPECT_NE(run.problems()[0].find("never ran"), std::string::npos);
}

TEST(PlayThrough, ClosingTheWindowEndsTheGameInAnyState) {
    replay::Replay run(scriptOf(std::string(clickStart) + "20 close\n"));
    EXPECT_EQ(run.run(), 0);
    // The pass that receives the close is counted, and the run ends there with code 0 although the
    // script has no stop line.
    EXPECT_EQ(run.passesRun(), 20u);
    EXPECT_EQ(run.game()->currentState, Exiting);
    EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());  // no question asked
}

TEST(PlayThrough, HomeRaisesTheTargetRateOnTheMenus) {
    replay::Replay run(scriptOf("1 key HOME down\n10 key HOME up\n12 stop\n"));
    EXPECT_EQ(run.run(), 0);
    // Home counts as held in passes 1 to 9, since pass 10 already begins with its release. Each of
    // these passes adds one frame a second: 33 + 9 = 42.
    EXPECT_EQ(run.game()->timer->targetFps, 33 + 9);
    // Integer division: 1000 / 42 gives 23 milliseconds.
    EXPECT_EQ(run.game()->timer->targetFrameMillis, 1000 / 42);
}

TEST(PlayThrough, TheGameSurvivesALostDevice) {
    replay::Replay run(
        scriptOf(std::string(clickStart) + "10 device lost\n15 device notreset\n20 device ok\n30 stop\n"));
    int drawnAfterRecovery = 0;
    GameState lastState = MainMenu;
    run.afterPass = [&](const Game& game, const replay::FrameFacts& facts) {
        // Pass 29 comes nine passes after the device is back, so world items counted here were
        // drawn after the recovery and not before the loss.
        if (facts.pass == 29) drawnAfterRecovery = facts.worldItemsDrawn;
        lastState = game.currentState;
    };
    EXPECT_EQ(run.run(), 0);
    // The loop must go on counting passes while the device is unusable, from 10 to 19, or the
    // script's later lines would come at the wrong time.
    EXPECT_EQ(run.passesRun(), 30u);
    EXPECT_GT(drawnAfterRecovery, 0);
    EXPECT_EQ(lastState, Playing);
}

// With no answer line in the script the box is still answered, with no, so the run goes on to its
// stop; the missing answer shows up only in the exit code and the problem list.
TEST(PlayThrough, AnUnansweredMessageBoxIsAProblemOfTheRun) {
    replay::Replay run(scriptOf("1 pointer 500 750\n2 button left down\n3 button left up\n5 stop\n"));
    GameState lastState = Exiting;
    run.afterPass = [&](const Game& game, const replay::FrameFacts&) { lastState = game.currentState; };
    EXPECT_EQ(run.run(), 3);
    ASSERT_EQ(run.problems().size(), 1u);
    EXPECT_NE(run.problems()[0].find("Are you sure?"), std::string::npos);
    EXPECT_EQ(lastState, MainMenu);  // answered no
}

TEST(PlayThrough, TwoRunsOfOneScriptGiveIdenticalDumpsAndFrames) {
    OutputFolder out;
    // The two scripts differ only in the names of the files they write, so any difference in
    // content comes from the game or the replay. The files are written in pass 70, one pass before
    // the stop.
    auto script = [&](const std::string& tag) {
        return std::string(clickStart) + "8 key D down\n40 key SPACE down\n41 key SPACE up\n60 key D up\n" +
               "70 shot " + out / (tag + ".bmp") + "\n70 dump " + out / (tag + ".json") + "\n71 stop\n";
    };
    for (const std::string tag : {"first", "second"}) {
        replay::Replay run(scriptOf(script(tag)));
        ASSERT_EQ(run.run(), 0) << (run.problems().empty() ? "" : run.problems()[0]);
    }
    const std::string firstDump = readFile(out / "first.json");
    // Two empty strings would compare equal, so the first dump must have content before the
    // comparison means anything.
    ASSERT_FALSE(firstDump.empty());
    EXPECT_EQ(firstDump, readFile(out / "second.json"));
    const std::string firstFrame = readFile(out / "first.bmp");
    // 1024 x 768 pixels at three bytes each are 2,359,296 bytes; a full uncompressed picture with
    // its header must be larger than that.
    ASSERT_GT(firstFrame.size(), 1024u * 768u * 3u);
    EXPECT_EQ(firstFrame, readFile(out / "second.bmp"));
}

// The clock line comes ahead of the click that builds the level, and both runs are otherwise the
// same, so only the clock can account for different speeds.
TEST(PlayThrough, TheCalendarClockDecidesTheSnowballSpeeds) {
    std::vector<float> speeds[2];
    const char* clocks[] = {"clock 1000\n", "clock 2000000\n"};
    for (int i = 0; i < 2; ++i) {
        replay::Replay run(scriptOf(std::string(clocks[i]) + clickStart + "4 stop\n"));
        ASSERT_EQ(run.run(), 0);
        for (const Snowball& snowball : run.game()->snowballs)
            speeds[i].push_back(snowball.physics->velocityX);
    }
    // The lists differ as soon as one snowball's speed does; two empty lists would be equal and
    // fail here.
    EXPECT_NE(speeds[0], speeds[1]);
}

}  // namespace
