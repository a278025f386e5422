// How a replay ends and what its device lines do to the running game.
#include <compat/testing.h>
#include <gtest/gtest.h>

#include "ReplayHarness.h"
#include "core/Game.h"

namespace {

// The pass count is the highest pass number in the script plus one, and a script without events
// still runs one pass. The last case shows that line order doesn't matter: with pass 9 written
// before pass 3, the run takes 10 passes, not 4.
TEST(ReplayRun, EndsAfterThePassThatFollowsTheLastEvent) {
    const std::pair<const char*, std::uint32_t> cases[] = {{"", 1},
                                                           {"# nothing\n", 1},
                                                           {"3 key D down\n", 4},
                                                           {"2 pointer 5 5\n2 pointer 6 6\n", 3},
                                                           {"9 pointer 1 1\n3 pointer 2 2\n", 10}};
    for (const auto& [text, passes] : cases) {
        replay::Replay run(scriptOf(text));
        EXPECT_EQ(run.run(), 0) << text;
        EXPECT_EQ(run.passesRun(), passes) << text;
    }
}

// A stop ends the run within its own pass, without the extra pass that normally follows the last
// event. The count is therefore 5: not 6, and not the 10 that the key in pass 9 would give.
TEST(ReplayRun, AStopEndsTheRunBeforeLaterEvents) {
    replay::Replay run(scriptOf("9 key D down\n5 stop\n2 key D up\n"));
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(run.passesRun(), 5u);
}

TEST(ReplayRun, BoxesTheScriptLeavesGetItsAnswerWithoutAProblem) {
    // Exit on the main menu asks; answered yes, the game ends in that pass.
    const char* clickExit = "1 pointer 500 750\n2 button left down\n3 button left up\n10 stop\n";
    // The press in pass 2 opens the box in that same pass. A "yes" ends the game there, after 2
    // passes; a "no" keeps it running until the stop in pass 10.
    for (const auto& [rule, passes] :
         {std::pair{"unanswered yes\n", 2u}, std::pair{"unanswered no\n", 10u}}) {
        replay::Replay run(scriptOf(std::string(rule) + clickExit));
        EXPECT_EQ(run.run(), 0) << rule;
        EXPECT_EQ(run.passesRun(), passes) << rule;
        EXPECT_TRUE(run.problems().empty()) << rule;
    }
}

TEST(ReplayRun, ARefusedResetBringsUpANewDevice) {
    // Refusals are switched on in pass 10, before the device asks for a reset in pass 12. Pass 20
    // leaves time for the re-creation, so a higher count at the end means frames were presented by
    // the new device.
    std::uint32_t presentedAt20 = 0;
    replay::Replay run(scriptOf("10 device refuse-resets\n12 device notreset\n30 stop\n"));
    run.afterPass = [&](const Game&, const replay::FrameFacts& facts) {
        if (facts.pass == 20) presentedAt20 = compat::testing::presentedFrameCount();
    };
    EXPECT_EQ(run.run(), 0);
    EXPECT_GT(compat::testing::presentedFrameCount(), presentedAt20);  // still drawing after the re-creation
}

// Were the reset not refused, the failing creation would not matter.
// The device cannot be created for a while after a refused reset: the frames stop, and come again when a
// creation works (tried at every pass).
TEST(ReplayRun, AFailedReCreationIsTriedAgainUntilFramesCome) {
    std::uint32_t presentedAt20 = 0;
    std::uint32_t presentedAt30 = 0;
    replay::Replay run(
        scriptOf("10 device refuse-resets\n10 device fail-create\n12 device notreset\n"
                 "30 device create-ok\n40 stop\n"));
    run.afterPass = [&](const Game&, const replay::FrameFacts& facts) {
        if (facts.pass == 20) presentedAt20 = compat::testing::presentedFrameCount();
        if (facts.pass == 30) presentedAt30 = compat::testing::presentedFrameCount();
    };
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(run.passesRun(), 40u);
    EXPECT_GT(presentedAt20, 0u);
    EXPECT_LE(presentedAt30, presentedAt20 + 1);
    EXPECT_GE(compat::testing::presentedFrameCount(), presentedAt30 + 9)
        << "frames again after the device came";
}

}  // namespace
