// A drawing call that fails is named in the log, once per failing call, and the game goes on drawing.
#include <compat/testing.h>
#include <compat/utf8.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ReplayHarness.h"
#include "core/Game.h"
#include "graphics/GameGraphics.h"
#include "graphics/RenderList.h"

namespace {

using compat::testing::FailingCall;

// Replays a short run of the level in which one kind of drawing call is made to fail, then checks
// the log and the render lists. The failure is switched from the replay's afterPass hook, so a
// switch takes effect in the pass that follows. The log goes to a file in the test's own output
// folder and is read once the run is over.
constexpr const char* clickStartAndRun =
    "1 pointer 500 350\n2 button left down\n3 button left up\n5 key D down\n12 stop\n";

// Counts matches that do not overlap, going on behind each one: "aa" is found twice in "aaaa". The
// part must not be empty, or the search would never move on.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Runs the level with the call failing in pass 8 only.
struct FailingFrame {
    std::string log;
    replay::FrameFacts failedFrame;
    // Stays -1 until the replay has returned its own code, so a result never filled in cannot pass
    // for success.
    int exitCode = -1;
};
FailingFrame runWithOneFailingFrame(const OutputFolder& out, FailingCall call) {
    FailingFrame result;
    replay::Replay run(scriptOf(clickStartAndRun));
    run.logFile = compat::fromUtf8((out / "log.txt").c_str());
    run.afterPass = [&](const Game&, const replay::FrameFacts& facts) {
        // Set after pass 7 and cleared after pass 8, so pass 8 is the only one to fail, by which
        // time Start has been clicked.
        if (facts.pass == 7) compat::testing::failCall(call, true);
        if (facts.pass == 8) {
            compat::testing::failCall(call, false);
            // The facts are copied out here, as later passes bring their own.
            result.failedFrame = facts;
        }
    };
    result.exitCode = run.run();
    result.log = readFile(out / "log.txt");
    return result;
}

struct LogLine {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    FailingCall call;
    const char* line;
};

class DrawingFailure : public ::testing::TestWithParam<LogLine> {};

TEST_P(DrawingFailure, IsLoggedOnceForTheFrame) {
    OutputFolder out;
    const FailingFrame run = runWithOneFailingFrame(out, GetParam().call);
    EXPECT_EQ(run.exitCode, 0);
    // Exactly one: none would mean a silent failure, more that the line is repeated or that the
    // failure outlasted its pass.
    EXPECT_EQ(occurrences(run.log, GetParam().line), 1u) << run.log;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, DrawingFailure,
    ::testing::Values(LogLine{"Clear", FailingCall::Clear, "\ngraphicsDevice->Clear(): FAILED"},
                      LogLine{"BeginScene", FailingCall::BeginScene,
                              "\ngraphicsDevice->BeginScene(): FAILED"},
                      LogLine{"SpriteEnd", FailingCall::SpriteEnd, "\nspriteHandler->End(): FAILED"},
                      LogLine{"EndScene", FailingCall::EndScene, "\ngraphicsDevice->EndScene(): FAILED"},
                      LogLine{"Present", FailingCall::Present, "\ngraphicsDevice->Present(): FAILED"},
                      LogLine{"DrawText", FailingCall::DrawText, "\ntextFont->DrawText: FAILED"}),
    [](const ::testing::TestParamInfo<LogLine>& info) { return std::string(info.param.name); });

TEST(DrawingFailure, AFailingGuiDrawIsLoggedForEachItem) {
    OutputFolder out;
    const FailingFrame run = runWithOneFailingFrame(out, FailingCall::SpriteDraw);
    EXPECT_EQ(run.exitCode, 0);
    // With no items drawn the comparison below would be 0 against 0 and prove nothing.
    ASSERT_GT(run.failedFrame.guiItemsDrawn, 0);
    EXPECT_EQ(occurrences(run.log, "\nspriteHandler->Draw: FAILED"),
              static_cast<std::size_t>(run.failedFrame.guiItemsDrawn));
}

// A re-creation that brings up a device but no sprite batch draws nothing, and keeps no lists either.
TEST(DrawingFailure, NoSpriteBatchAfterAReCreationDropsTheRenderLists) {
    int guiLeft = 0;
    int worldLeft = 0;
    replay::Replay run(scriptOf(std::string("1 pointer 500 350\n2 button left down\n3 button left up\n") +
                                "9 device refuse-resets\n10 device notreset\n30 stop\n"));
    run.afterPass = [&](const Game& game, const replay::FrameFacts& facts) {
        // Set between the refused resets of pass 9 and the lost device of pass 10, so the
        // re-creation meets it. It is not cleared during the run, so later attempts fail too.
        if (facts.pass == 9) compat::testing::failCall(FailingCall::SpriteCreation, true);
        // The first passes after the loss are left out; from pass 13 on the largest size seen is
        // kept, so one pass that leaves items in a list is enough to fail.
        if (facts.pass > 12) {
            guiLeft = std::max(guiLeft, game.graphics->guiRenderList().size());
            worldLeft = std::max(worldLeft, game.graphics->worldRenderList().size());
        }
    };
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(guiLeft, 0);
    EXPECT_EQ(worldLeft, 0);
}

}  // namespace
