/*
 * Checks where the game window opens and how it switches to the whole screen and back. The
 * parameterised cases hand placeWindow plain rectangles, while the fixture builds the real window
 * service over a headless screen and reads the client area back from the live window. The screen
 * size has to be set before start(), because the window is placed during construction.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowsGameOS.h"
#include "support/HeadlessFixture.h"
#include "support/TestGame.h"

namespace {

// The expected rectangle includes the frame. In the first case 1024 + 16 and 768 + 39 make 1040 x
// 807, so left is (1920 - 1040) / 2 = 440 and top is 273 / 2, rounded down to 136.
struct PlacementCase {
    RECT work;
    LONG frameWidth, frameHeight;
    RECT expected;
};

class WindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, CentredAndScaledDownToFitKeepingFourByThree) {
    const PlacementCase c = GetParam();
    const RECT placed = placeWindow(c.work, c.frameWidth, c.frameHeight);
    EXPECT_EQ(placed.left, c.expected.left);
    EXPECT_EQ(placed.top, c.expected.top);
    EXPECT_EQ(placed.right, c.expected.right);
    EXPECT_EQ(placed.bottom, c.expected.bottom);
}

// In the dock case 1318 x 738 is usable, which leaves 713 pixels of height inside the frame and a
// 4 : 3 width of 950.67, rounded to 951. The framed width is then 953, and 48 + 365 / 2 gives left
// 230.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacement,
    ::testing::Values(
        // A large screen: the game's 1024 x 768 client area, centred with its frame.
        PlacementCase{{0, 0, 1920, 1080}, 16, 39, {440, 136, 1480, 943}},
        // A laptop's 1366 x 768 loses 39 pixels to the frame: 972 x 729 inside it, 4 : 3.
        PlacementCase{{0, 0, 1366, 768}, 16, 39, {189, 0, 1177, 768}},
        // A usable area below a panel and beside a dock.
        PlacementCase{{48, 30, 1366, 768}, 2, 25, {230, 30, 1183, 768}},
        // Exactly the framed size: no room to spare, none lost.
        PlacementCase{{0, 0, 1040, 807}, 16, 39, {0, 0, 1040, 807}},
        // No frame at all (the headless window).
        PlacementCase{{0, 0, 1024, 768}, 0, 0, {0, 0, 1024, 768}}));

class FullScreenTest : public HeadlessTest {
protected:
    void start() {
        auto service = std::make_unique<WindowsGameOS>(test.game, L"Kivarro", nullptr, SW_SHOWDEFAULT);
        // The game takes ownership below, so this pointer is good only until the next start()
        // replaces the service.
        os = service.get();
        test.game.os = std::move(service);
    }
    RECT client() const {
        WINDOWINFO info{};
        info.cbSize = sizeof(info);
        GetWindowInfo(os->windowHandle, &info);
        return info.rcClient;
    }

    TestGame test{false};
    WindowsGameOS* os = nullptr;
};

TEST_F(FullScreenTest, TheWindowOpensCentredOnALargerScreenAndScaledDownOnASmallerOne) {
    compat::testing::setScreen(1920, 1080);
    start();
    // Without a frame, left is (1920 - 1024) / 2 and top is (1080 - 768) / 2.
    EXPECT_EQ(client().left, 448);
    EXPECT_EQ(client().top, 156);
    EXPECT_EQ(client().right - client().left, 1024);
    EXPECT_EQ(os->windowInfo.rcClient.left, 448);  // as first shown

    compat::testing::resetAll();
    compat::testing::setScreen(800, 700);
    start();
    // A width of 800 allows a height of 600, and the 100 pixels left over are split above and
    // below.
    EXPECT_EQ(client().right - client().left, 800);
    EXPECT_EQ(client().bottom - client().top, 600);
    EXPECT_EQ(client().top, 50);
}

TEST_F(FullScreenTest, F11AndAltEnterSwitchToTheWholeScreenAndBack) {
    compat::testing::setScreen(1920, 1080);
    start();
    const RECT windowed = client();
    const struct {
        int key;
        bool alt;
    } switches[] = {{VK_F11, false}, {VK_RETURN, true}};
    // Each key is pressed twice, so the second key also starts from the windowed state.
    for (const auto& press : switches) {
        compat::testing::pressWindowKey(press.key, press.alt);
        os->pumpMessages();
        EXPECT_TRUE(os->isFullScreen());
        EXPECT_EQ(client().left, 0);
        EXPECT_EQ(client().right, 1920);
        EXPECT_EQ(client().bottom, 1080);
        EXPECT_FALSE(GetWindowLongPtrW(os->windowHandle, GWL_STYLE) & WS_CAPTION);

        compat::testing::pressWindowKey(press.key, press.alt);
        os->pumpMessages();
        EXPECT_FALSE(os->isFullScreen());
        EXPECT_EQ(client().left, windowed.left);
        EXPECT_EQ(client().top, windowed.top);
        EXPECT_EQ(client().right, windowed.right);
        EXPECT_TRUE(GetWindowLongPtrW(os->windowHandle, GWL_STYLE) & WS_CAPTION);
    }
    // Enter without Alt is the menus' key, not a switch.
    compat::testing::pressWindowKey(VK_RETURN, false);
    os->pumpMessages();
    EXPECT_FALSE(os->isFullScreen());
}

}  // namespace
