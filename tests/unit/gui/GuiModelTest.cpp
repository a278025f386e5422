/*
 * Exercises the GUI model in memory, with no window or real pictures. Buttons come from
 * makeButton, go into a GuiScreen, are marked by updateMouseOver from a pointer position, and are
 * then either fired or queued in a RenderList. The order of those calls matters: fireButtonCommand
 * and addToRenderList take no position, so they work from the marks the last update left. Because
 * a mark is kept in the button itself, screens that share a button share its mark too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventHandlers.h"
#include "core/Game.h"
#include "graphics/RenderList.h"
#include "gui/GameGui.h"

namespace {

// Keeps the commands in call order, so a test can tell which button fired and also that no second
// one did.
struct RecordingHandler : ButtonEventHandler {
    void handleCommand(Game&, const std::wstring& command) override { commands.push_back(command); }
    std::vector<std::wstring> commands;
};

// Every button gets picture 10 normally and 11 under the mouse, which lets the render test tell a
// marked button from an unmarked one by its id. The handler is a raw pointer, so it must outlive
// any click sent to the button.
std::shared_ptr<GuiButton> makeButton(int x, int y, const wchar_t* command, ButtonEventHandler* handler) {
    auto button = std::make_shared<GuiButton>();
    button->initButton(10, 11, x, y, command);
    button->handler = handler;
    return button;
}

}  // namespace

// Both handler and mouseOver are set before initButton, to show that it resets the mark but leaves
// the handler alone. A button can therefore be initialised before or after its handler is
// attached.
TEST(GuiButton, InitButtonMakesAStandardButtonAndKeepsItsHandler) {
    RecordingHandler handler;
    GuiButton button;
    button.handler = &handler;
    button.mouseOver = true;
    button.initButton(3, 4, 412, 300, L"Start");
    EXPECT_EQ(button.normalTextureId, 3);
    EXPECT_EQ(button.mouseOverTextureId, 4);
    EXPECT_EQ(button.x, 412);
    EXPECT_EQ(button.y, 300);
    EXPECT_EQ(button.z, 0);
    EXPECT_EQ(button.alpha, 255);
    EXPECT_EQ(button.width, 200);
    EXPECT_EQ(button.height, 100);
    EXPECT_FALSE(button.mouseOver);
    EXPECT_EQ(button.command, L"Start");
    EXPECT_EQ(button.handler, &handler);
}

// A button at 412 with width 200 is hit from x 412 up to and including 612, and from y 300 up to
// and including 400. The hit area is thus one pixel larger each way than the drawn size.
TEST(GuiScreen, MouseOverIncludesBothEdges) {
    GuiScreen screen;
    screen.addButton(makeButton(412, 300, L"Start", nullptr));
    struct Case {
        int x, y;
        bool over;
    };
    // The case at 612, 299 is on the right edge but one row too high, so both axes must match. The
    // third case follows two hits on the same screen, so an update must also take an old mark
    // away.
    const Case cases[] = {{412, 300, true},  {612, 400, true},  {411, 300, false}, {613, 350, false},
                          {500, 299, false}, {500, 401, false}, {612, 299, false}, {-1, -1, false}};
    for (const Case& c : cases) {
        screen.updateMouseOver(c.x, c.y);
        EXPECT_EQ(screen.buttons[0]->mouseOver, c.over) << "at " << c.x << ", " << c.y;
    }
}

// Lower covers rows 100 to 200 and Upper rows 0 to 100, so row 100 marks both. Lower wins because
// it was added first, not because of where it lies.
TEST(GuiScreen, AClickGoesToTheFirstMarkedButtonOnly) {
    RecordingHandler handler;
    Game game;
    GuiScreen screen;
    screen.addButton(makeButton(0, 100, L"Lower", &handler));
    screen.addButton(makeButton(0, 0, L"Upper", &handler));

    screen.updateMouseOver(50, 100);  // the row both buttons share
    EXPECT_TRUE(screen.buttons[0]->mouseOver);
    EXPECT_TRUE(screen.buttons[1]->mouseOver);
    EXPECT_TRUE(screen.fireButtonCommand(game));
    EXPECT_EQ(handler.commands, (std::vector<std::wstring>{L"Lower"}));
}

// Both buttons cover the same area. The result is true because a marked button was found, even
// though it had no handler to call, and the search does not go on to the one behind it.
TEST(GuiScreen, AMarkedButtonWithoutHandlerTakesTheClickAndDoesNothing) {
    Game game;
    GuiScreen screen;
    RecordingHandler handler;
    screen.addButton(makeButton(0, 0, L"Silent", nullptr));
    screen.addButton(makeButton(0, 0, L"Behind", &handler));
    screen.updateMouseOver(10, 10);
    EXPECT_TRUE(screen.fireButtonCommand(game));
    EXPECT_TRUE(handler.commands.empty());
}

// False is the answer both for a screen without buttons and for one whose buttons are all
// unmarked. The point 500, 500 lies well outside the 200 x 100 button.
TEST(GuiScreen, NoMarkedButtonMeansNoClick) {
    Game game;
    RecordingHandler handler;
    GuiScreen empty;
    EXPECT_FALSE(empty.fireButtonCommand(game));

    GuiScreen screen;
    screen.addButton(makeButton(0, 0, L"Start", &handler));
    screen.updateMouseOver(500, 500);
    EXPECT_FALSE(screen.fireButtonCommand(game));
    EXPECT_TRUE(handler.commands.empty());
}

TEST(GuiScreen, QueuesOverlaysThenButtonsWithTheirCurrentPicture) {
    GuiScreen screen;
    screen.addButton(makeButton(0, 0, L"A", nullptr));      // will be marked: picture 11
    screen.addButton(makeButton(300, 300, L"B", nullptr));  // not marked: picture 10
    // The fields are picture id, x, y, z, alpha, width and height. It is added after the buttons
    // on purpose: it must still come out first in the list.
    screen.addOverlay(GuiOverlay{5, 0, 0, 9, 200, 1024, 768});
    screen.updateMouseOver(0, 0);

    RenderList list(100);
    screen.addToRenderList(list);
    // A fatal check, since the at calls below would otherwise read entries that may not exist.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(0).textureId, 5);
    EXPECT_EQ(list.at(0).alpha, 200);
    EXPECT_EQ(list.at(0).z, 9);
    EXPECT_EQ(list.at(1).textureId, 11);
    EXPECT_EQ(list.at(2).textureId, 10);
    EXPECT_EQ(list.at(2).x, 300);
    EXPECT_EQ(list.at(2).width, 200);
    EXPECT_EQ(list.at(2).height, 100);
}

// Unmarking through one screen is seen through the other. A mark left by the screen just closed
// therefore stays on the next screen's shared button until that screen gets its own update.
TEST(GuiScreen, ASharedButtonHasOneMouseOverFlagForAllItsScreens) {
    auto quit = makeButton(0, 0, L"Quit", nullptr);
    GuiScreen controls, help;
    controls.addButton(quit);
    help.addButton(quit);
    controls.updateMouseOver(0, 0);
    EXPECT_TRUE(help.buttons[0]->mouseOver);
    help.updateMouseOver(900, 700);
    EXPECT_FALSE(controls.buttons[0]->mouseOver);
}

TEST(GuiScreen, ClearEmptiesBothLists) {
    GuiScreen screen;
    screen.addButton(makeButton(0, 0, L"A", nullptr));
    screen.addOverlay(GuiOverlay{});
    screen.clear();
    EXPECT_TRUE(screen.buttons.empty());
    EXPECT_TRUE(screen.overlays.empty());
}

// With two screens the valid indexes are 0 and 1; 2 is the first one past the end. Negative and
// far too large indexes give null as well, so callers must test the result before using it.
TEST(GameGui, ScreenAtGivesNoneOutsideTheList) {
    GameGui gui;
    gui.addScreen(std::make_unique<GuiScreen>());
    gui.addScreen(std::make_unique<GuiScreen>());
    EXPECT_NE(gui.screenAt(0), nullptr);
    EXPECT_NE(gui.screenAt(1), nullptr);
    EXPECT_EQ(gui.screenAt(2), nullptr);
    EXPECT_EQ(gui.screenAt(-1), nullptr);
    EXPECT_EQ(gui.screenAt(20), nullptr);
}

// The shared button is met once per screen and given the same handler three times, which changes
// nothing after the first.
TEST(GameGui, AttachesOneHandlerToEveryButtonOfEveryScreen) {
    RecordingHandler handler;
    GameGui gui;
    auto shared = makeButton(0, 0, L"Quit", nullptr);
    for (int i = 0; i < 3; ++i) {
        auto screen = std::make_unique<GuiScreen>();
        screen->addButton(shared);
        screen->addButton(makeButton(0, 0, L"Own", nullptr));
        gui.addScreen(std::move(screen));
    }
    gui.attachHandlerToAllButtons(&handler);
    for (auto& screen : gui.screens)
        for (auto& button : screen->buttons) EXPECT_EQ(button->handler, &handler);
}

// Without a cursor object nothing is queued. With one, a 32 pixel picture at 1023, 767 reaches
// past the 1024 x 768 screen, yet it is queued at its full size and unmoved position.
TEST(GameGui, TheCursorIsQueuedWhereverItIsOrNotAtAll) {
    GameGui gui;
    RenderList list(100);
    gui.addCursorToRenderList(list);
    EXPECT_EQ(list.size(), 0);

    gui.cursor = std::make_unique<GuiCursor>();
    gui.cursor->cursorTextureIds = {0, 1};
    gui.cursor->activeTextureId = 1;
    gui.cursor->x = 1023;
    gui.cursor->y = 767;
    gui.cursor->alpha = 255;
    gui.cursor->width = 32;
    gui.cursor->height = 32;
    gui.addCursorToRenderList(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0).textureId, 1);
    EXPECT_EQ(list.at(0).x, 1023);
    EXPECT_EQ(list.at(0).y, 767);
    EXPECT_EQ(list.at(0).width, 32);
}
