// A start-up that cannot bring up the window, the device or the font stops with a clear message.
#include <compat/testing.h>
#include <compat/utf8.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "ReplayHarness.h"
#include "app/KivarroStartUp.h"
#include "core/Game.h"
#include "core/GameTimer.h"
#include "gui/GameGui.h"

namespace {

// Makes one start-up service fail at a time and checks the exit code, the log and the error box,
// then checks one start where nothing fails. Each Failure brings a function that arms the headless
// platform. The test runs it only after SetUp has reset that platform, because a later reset would
// clear the fault again.
struct Failure {
    const char* what;
    std::function<void()> inject;
    std::string log;  // the whole log the failed start leaves
};

class StartUpFailure : public ::testing::TestWithParam<Failure> {
protected:
    void SetUp() override {
        compat::setHostMode(compat::HostMode::Headless);
        compat::testing::resetAll();
    }
    void TearDown() override { compat::testing::resetAll(); }
};

TEST_P(StartUpFailure, StopsWithAnOkBoxAndAFailingExitCode) {
    GetParam().inject();
    // The box opens inside runKivarro, so its answer has to be queued before the call.
    compat::testing::scriptMessageBoxAnswer(IDOK);
    OutputFolder out;
    EXPECT_EQ(runKivarro(nullptr, SW_SHOWDEFAULT, {}, compat::fromUtf8((out / "log.txt").c_str())), 1);
    // The log is compared whole, so a missing, extra or reordered line fails the case too.
    EXPECT_EQ(readFile(out / "log.txt"), GetParam().log);
    const auto& boxes = compat::testing::shownMessageBoxes();
    // Fatal, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    // The low four bits of a message box style choose its buttons; the mask drops the icon and
    // other flags above them.
    EXPECT_EQ(boxes[0].style & 0x0F, static_cast<unsigned>(MB_OK));
    EXPECT_FALSE(boxes[0].text.empty());
}

// The logs grow with the distance the start gets: the window case has only the failure line, while
// the font case first logs two successes. The what text becomes part of the test name, so it must
// be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Services, StartUpFailure,
    ::testing::Values(
        Failure{"window", [] { compat::testing::failWindowCreation(true); },
                "Start-up failed: the game window cannot be opened."},
        Failure{"device", [] { compat::testing::failDeviceCreation(true); },
                "FAILED\nStart-up failed: the Direct3D device cannot be created."},
        Failure{
            "sprite", [] { compat::testing::failCall(compat::testing::FailingCall::SpriteCreation, true); },
            "SUCCEEDED\nD3DXCreateSprite(): FAILED\nStart-up failed: the sprite batch cannot be created."},
        Failure{"font", [] { compat::testing::failFontCreation(true); },
                "SUCCEEDED\nD3DXCreateSprite(): SUCCEEDED\nStart-up failed: the font cannot be created."}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.what); });

TEST(StartUp, BuildsTheGameOnTheRealServices) {
    compat::setHostMode(compat::HostMode::Headless);
    compat::testing::resetAll();
    auto game = startKivarro(nullptr, SW_SHOWDEFAULT);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->currentState, MainMenu);
    EXPECT_EQ(game->timer->targetFps, 33);
    // 1000 / 33 is 30.3, held as 30 whole milliseconds.
    EXPECT_EQ(game->timer->targetFrameMillis, 30);
    EXPECT_EQ(game->gui->screens.size(), 8u);
    const auto window = compat::testing::gameWindowFacts();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title, L"Kivarro");
    EXPECT_TRUE(window->hasLargeIcon);  // the icons built into the binary
    EXPECT_TRUE(window->hasSmallIcon);
    EXPECT_TRUE(compat::testing::cursorFromFileIsSet());  // BlankCursor.cur of the game folder
    EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());
    compat::testing::resetAll();
}

}  // namespace
