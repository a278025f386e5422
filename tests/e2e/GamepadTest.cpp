// The pad in the replay, headless: each press does in the game exactly what the key it stands for does.
#include <gtest/gtest.h>

#include <string>

#include "ReplayHarness.h"
#include "core/Game.h"
#include "world/GameWorld.h"

namespace {

// Start clicked on the main menu; the pad is plugged in before the first pass, so it is read from the
// first pass on.
constexpr const char* padAndStart =
    "1 pad connect\n"
    "1 pointer 500 350\n"
    "2 button left down\n"
    "3 button left up\n";

std::string dumpAfter(const std::string& lines, const OutputFolder& out, const std::string& name, int pass) {
    replay::Replay run(scriptOf(std::string(padAndStart) + lines + std::to_string(pass) + " dump " +
                                out / name + "\n" + std::to_string(pass + 1) + " stop\n"));
    EXPECT_EQ(run.run(), 0) << name;
    for (const std::string& problem : run.problems()) ADD_FAILURE() << name << ": " << problem;
    return readFile(out / name);
}

TEST(Gamepad, EachPadControlActsAsItsKey) {
    struct Case {
        const char* control;
        std::string padLines;
        std::string keyLines;
    };
    const Case cases[] = {
        {"d-pad right runs", "10 pad RIGHT down\n40 pad RIGHT up\n", "10 key D down\n40 key D up\n"},
        {"d-pad left runs", "10 pad RIGHT down\n40 pad RIGHT up\n41 pad LEFT down\n50 pad LEFT up\n",
         "10 key D down\n40 key D up\n41 key A down\n50 key A up\n"},
        {"the stick runs", "10 stick 20000 300\n40 stick 0 0\n41 stick -9000 0\n50 stick 0 0\n",
         "10 key D down\n40 key D up\n41 key A down\n50 key A up\n"},
        {"A jumps", "55 pad A down\n56 pad A up\n", "55 key SPACE down\n56 key SPACE up\n"},
        {"d-pad Up jumps", "55 pad UP down\n56 pad UP up\n", "55 key UP down\n56 key UP up\n"},
        // Pushed during the pause, held through the resume at pass 30: running from then on.
        {"the d-pad pushed on the in-game menu runs in play",
         "10 pad START down\n11 pad START up\n15 pad RIGHT down\n30 pad START down\n31 pad START up\n",
         "10 key ESCAPE down\n11 key ESCAPE up\n15 key D down\n30 key ESCAPE down\n31 key ESCAPE up\n"},
        {"the stick pushed on the in-game menu runs in play",
         "10 pad START down\n11 pad START up\n15 stick 20000 0\n30 pad START down\n31 pad START up\n",
         "10 key ESCAPE down\n11 key ESCAPE up\n15 key D down\n30 key ESCAPE down\n31 key ESCAPE up\n"},
        // A strike shows while running.
        {"X strikes", "10 pad RIGHT down\n30 pad X down\n31 pad X up\n",
         "10 key D down\n30 button left down\n31 button left up\n"},
        {"B strikes", "10 pad RIGHT down\n30 pad B down\n31 pad B up\n",
         "10 key D down\n30 button left down\n31 button left up\n"},
        {"Start opens the in-game menu", "10 pad START down\n11 pad START up\n",
         "10 key ESCAPE down\n11 key ESCAPE up\n"},
        {"the in-game menu by the pad",
         "10 pad START down\n11 pad START up\n20 pad DOWN down\n21 pad DOWN up\n"
         "22 pad A down\n23 pad A up\n22 answer yes\n",
         "10 key ESCAPE down\n11 key ESCAPE up\n20 key DOWN down\n21 key DOWN up\n22 key SPACE down\n"
         "23 key SPACE up\n22 answer yes\n"},
        {"B leaves the in-game menu and does not strike",
         "10 pad START down\n11 pad START up\n"
         "20 pad B down\n30 pad B up\n",
         "10 key ESCAPE down\n11 key ESCAPE up\n20 key ESCAPE down\n30 key ESCAPE up\n"},
    };
    OutputFolder out;
    const std::string idle = dumpAfter("", out, "idle.json", 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const std::string byPad = dumpAfter(c.padLines, out, "pad.json", 60);
        ASSERT_FALSE(byPad.empty());
        // Whole dumps are long: only the verdict is shown.
        EXPECT_TRUE(byPad == dumpAfter(c.keyLines, out, "keys.json", 60));
        EXPECT_FALSE(byPad == idle) << "the control did nothing";
    }
}

TEST(Gamepad, InsideTheDeadZoneTheStickRestsAndAPadIsReadOnlyWithTheFocus) {
    OutputFolder out;
    const std::string idle = dumpAfter("", out, "idle.json", 40);
    EXPECT_TRUE(dumpAfter("10 stick 7849 -7849\n", out, "dead.json", 40) == idle);
    EXPECT_TRUE(dumpAfter("9 focus lost\n10 pad RIGHT down\n", out, "unfocused.json", 40) ==
                dumpAfter("9 focus lost\n", out, "unfocused-idle.json", 40));
}

TEST(Gamepad, APadPluggedInDuringPlayIsPickedUp) {
    // Plugged in at pass 40; an empty controller slot is asked again only now and then, so the jump at pass
    // 80 is well after the game has found the pad.
    replay::Replay run(
        scriptOf("1 pointer 500 350\n2 button left down\n3 button left up\n"
                 "40 pad connect\n80 pad A down\n81 pad A up\n120 pad disconnect\n"
                 "121 pad A down\n122 pad A up\n130 stop\n"));
    bool jumpedAfterPlugIn = false, jumpedAfterPullOut = false;
    run.afterPass = [&](const Game& game, const replay::FrameFacts& facts) {
        const auto* player = game.world->spriteManager.player;
        if (!player) return;
        if (facts.pass > 80 && facts.pass < 100 && player->airborne) jumpedAfterPlugIn = true;
        if (facts.pass > 121 && player->airborne) jumpedAfterPullOut = true;
    };
    ASSERT_EQ(run.run(), 0);
    EXPECT_TRUE(jumpedAfterPlugIn);
    EXPECT_FALSE(jumpedAfterPullOut);
}

}  // namespace
