#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventHandlers.h"
#include "core/Game.h"
#include "gui/GameGui.h"
#include "platform/WindowsGameInput.h"
#include "support/HeadlessFixture.h"
#include "support/TestGame.h"

namespace {

using compat::testing::setKeyDown;
using compat::testing::setPointer;

class RecordingButtons : public ButtonEventHandler {
public:
    void handleCommand(Game&, const std::wstring& command) override { commands.push_back(command); }
    std::vector<std::wstring> commands;
};

// Escape opens state 1, as the in-game menu does.
class EscapeOpensState1 : public KeyEventHandler {
public:
    void handleKeys(Game& game) override {
        if (game.input->keyStates[VK_ESCAPE].pressedThisFrame) game.currentState = Playing;
    }
};

// A game on fakes whose input is the real service over a headless window; screens 0 and 1 each hold one
// button at (100, 100) sized 200 x 100.
class InputTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = L"InputTestClass";
        RegisterClassExW(&windowClass);
        window = CreateWindowExW(0, L"InputTestClass", L"", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);

        test = std::make_unique<TestGame>(false);
        Game& game = test->game;
        game.gui->cursor = std::make_unique<GuiCursor>();
        for (const wchar_t* command : {L"Menu 0", L"Menu 1"}) {
            auto screen = std::make_unique<GuiScreen>();
            auto button = std::make_shared<GuiButton>();
            button->initButton(0, 0, 100, 100, command);
            screen->addButton(button);
            game.gui->addScreen(std::move(screen));
        }
        game.gui->attachHandlerToAllButtons(&buttons);
        auto realInput = std::make_unique<WindowsGameInput>(window);
        input = realInput.get();
        input->keyHandler = &keys;
        game.input = std::move(realInput);
    }

    void frame() { input->processFrameInput(test->game); }
    const KeyState& key(int code) const { return input->keyStates[static_cast<std::size_t>(code)]; }

    HWND window = nullptr;
    std::unique_ptr<TestGame> test;
    WindowsGameInput* input = nullptr;
    RecordingButtons buttons;
    EscapeOpensState1 keys;
};

TEST_F(InputTest, AHeldKeyIsPressedInItsFirstFrameOnly) {
    setKeyDown('D', true);
    std::vector<bool> pressed;
    for (int i = 0; i < 3; ++i) {
        input->pollKeyboard();
        EXPECT_TRUE(key('D').isDown);
        pressed.push_back(key('D').pressedThisFrame);
    }
    EXPECT_EQ(pressed, (std::vector<bool>{true, false, false}));
    setKeyDown('D', false);
    input->pollKeyboard();
    EXPECT_FALSE(key('D').isDown);
    EXPECT_FALSE(key('D').wasDown);
    setKeyDown('D', true);
    input->pollKeyboard();
    EXPECT_TRUE(key('D').pressedThisFrame);  // a new press
}

TEST_F(InputTest, APressShorterThanAFrameIsOneFramesPress) {
    input->pollKeyboard();
    setKeyDown(VK_SPACE, true);  // pressed and released before the next poll
    setKeyDown(VK_SPACE, false);
    input->pollKeyboard();
    EXPECT_TRUE(key(VK_SPACE).isDown);
    EXPECT_TRUE(key(VK_SPACE).pressedThisFrame);
    EXPECT_TRUE(input->reading.keysTapped[VK_SPACE]);
    EXPECT_FALSE(input->reading.keysDown[VK_SPACE]);
    input->pollKeyboard();  // for one frame only
    EXPECT_FALSE(key(VK_SPACE).isDown);
    EXPECT_FALSE(key(VK_SPACE).pressedThisFrame);

    // Released and pressed again while held: still held, no new press, as before.
    setKeyDown(VK_SPACE, true);
    input->pollKeyboard();
    setKeyDown(VK_SPACE, false);  // released and pressed again: still held
    setKeyDown(VK_SPACE, true);
    input->pollKeyboard();
    EXPECT_TRUE(key(VK_SPACE).isDown);
    EXPECT_FALSE(key(VK_SPACE).pressedThisFrame);
}

TEST_F(InputTest, KeysAndButtonsReadAsUpWithoutTheFocus) {
    setKeyDown('A', true);
    setKeyDown(VK_LBUTTON, true);
    setPointer(150, 150);  // over the button of screen 0
    compat::testing::setWindowFocus(false);
    frame();
    EXPECT_FALSE(key('A').isDown);
    EXPECT_FALSE(key(VK_LBUTTON).isDown);
    EXPECT_TRUE(buttons.commands.empty());

    compat::testing::setWindowFocus(true);
    frame();
    EXPECT_TRUE(key('A').pressedThisFrame);
    EXPECT_EQ(buttons.commands, (std::vector<std::wstring>{L"Menu 0"}));
}

// Held as the focus goes: the pass that loses it keeps the keys as last read, none newly pressed; the
// passes after it read them up, and nothing clicks again.
TEST_F(InputTest, KeysAndButtonsHeldAsTheFocusGoesAreHeldOnePassThenReadAsUp) {
    setKeyDown('A', true);
    setKeyDown(VK_LBUTTON, true);
    setPointer(150, 150);  // over the button of screen 0
    frame();
    ASSERT_TRUE(key('A').pressedThisFrame);
    ASSERT_EQ(buttons.commands.size(), 1u);

    compat::testing::setWindowFocus(false);
    for (int pass = 0; pass < 3; ++pass) {
        frame();
        const bool held = pass == 0;
        EXPECT_EQ(key('A').isDown, held) << "pass " << pass;
        EXPECT_EQ(key(VK_LBUTTON).isDown, held) << "pass " << pass;
        EXPECT_FALSE(key('A').pressedThisFrame) << "pass " << pass;
        EXPECT_FALSE(key(VK_LBUTTON).pressedThisFrame) << "pass " << pass;
    }
    EXPECT_EQ(buttons.commands.size(), 1u) << "a held button clicked again without the focus";
}

struct PointerCase {
    int x, y;
    int expectedX, expectedY;
};

class PointerClamp : public InputTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerClamp, ThePointerStaysOnTheGameScreen) {
    const PointerCase c = GetParam();
    setPointer(c.x, c.y);
    frame();
    EXPECT_EQ(input->mousePoint.x, c.expectedX);
    EXPECT_EQ(input->mousePoint.y, c.expectedY);
    EXPECT_EQ(test->game.gui->cursor->x, c.expectedX);
    EXPECT_EQ(test->game.gui->cursor->y, c.expectedY);
}

INSTANTIATE_TEST_SUITE_P(Edges, PointerClamp,
                         ::testing::Values(PointerCase{500, 300, 500, 300}, PointerCase{-5, -7, 0, 0},
                                           PointerCase{1024, 768, 1023, 767}, PointerCase{5000, 10, 1023, 10},
                                           PointerCase{1023, 767, 1023, 767}, PointerCase{10, -1, 10, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

struct ClientCase {
    RECT client;  // left, top, right, bottom on the screen
    POINT pointer;
    POINT expected;
};

class PointerMapping : public InputTest, public ::testing::WithParamInterface<ClientCase> {};

// The cursor sits where the pointer is over the drawn picture, wherever the window is and however large.
TEST_P(PointerMapping, FollowsTheClientAreaWhereItIsNow) {
    const ClientCase c = GetParam();
    compat::testing::setClientArea(c.client.left, c.client.top, c.client.right - c.client.left,
                                   c.client.bottom - c.client.top);
    setPointer(c.pointer.x, c.pointer.y);
    frame();
    EXPECT_EQ(input->mousePoint.x, c.expected.x);
    EXPECT_EQ(input->mousePoint.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    MovedAndResized, PointerMapping,
    ::testing::Values(ClientCase{{100, 50, 1124, 818}, {600, 350}, {500, 300}},   // moved
                      ClientCase{{0, 0, 2048, 1536}, {1000, 600}, {500, 300}},    // twice the size
                      ClientCase{{0, 0, 512, 384}, {256, 192}, {512, 384}},       // half the size
                      ClientCase{{200, 100, 712, 484}, {100, 50}, {0, 0}},        // left of and above it
                      ClientCase{{200, 100, 712, 484}, {800, 600}, {1023, 767}},  // beyond it
                      // Wider than 4 : 3: the picture is 1024 x 768 from x 171, bars beside it.
                      ClientCase{{0, 0, 1366, 768}, {683, 384}, {512, 384}},
                      ClientCase{{0, 0, 1366, 768}, {100, 700}, {0, 700}},    // over the left bar
                      ClientCase{{0, 0, 1366, 768}, {1300, 10}, {1023, 10}},  // over the right bar
                      // Taller: 800 x 600 from y 200, bars above and below.
                      ClientCase{{0, 0, 800, 1000}, {400, 500}, {512, 384}},
                      ClientCase{{0, 0, 800, 1000}, {400, 100}, {512, 0}}),

    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(InputTest, AClickNeedsTheButtonNewlyDown) {
    setPointer(150, 150);
    setKeyDown(VK_LBUTTON, true);
    for (int i = 0; i < 3; ++i) frame();  // held over the button: one command
    EXPECT_EQ(buttons.commands.size(), 1u);

    setKeyDown(VK_LBUTTON, false);
    frame();
    setPointer(600, 600);  // pressed outside any button, then moved onto one
    setKeyDown(VK_LBUTTON, true);
    frame();
    setPointer(150, 150);
    frame();
    frame();
    EXPECT_EQ(buttons.commands.size(), 1u);
    EXPECT_TRUE(test->game.gui->screenAt(0)->buttons[0]->mouseOver);
}

// A click shorter than a frame clicks, once; the left button asked for between two polls (the strike's
// test) does not take the press from the next poll.
TEST_F(InputTest, AClickShorterThanAFrameClicksOnce) {
    setPointer(150, 150);
    frame();
    setKeyDown(VK_LBUTTON, true);
    setKeyDown(VK_LBUTTON, false);
    EXPECT_FALSE(input->leftButtonDownNow());
    frame();
    EXPECT_EQ(buttons.commands, (std::vector<std::wstring>{L"Menu 0"}));
    frame();
    EXPECT_EQ(buttons.commands.size(), 1u);
}

TEST_F(InputTest, TheKeyHandlerRunsBeforeTheMouse) {
    setPointer(150, 150);
    setKeyDown(VK_ESCAPE, true);
    setKeyDown(VK_LBUTTON, true);
    frame();
    // Escape switched to state 1 first, so the click of the same frame went to its screen.
    EXPECT_EQ(buttons.commands, (std::vector<std::wstring>{L"Menu 1"}));
    EXPECT_TRUE(test->game.gui->screenAt(1)->buttons[0]->mouseOver);
}

}  // namespace
