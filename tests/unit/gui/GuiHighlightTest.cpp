// The keyboard highlight of a screen: its order, how it meets the mouse-over marks, what it fires.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventHandlers.h"
#include "core/Game.h"
#include "gui/GuiScreen.h"

namespace {

struct RecordingHandler : ButtonEventHandler {
    void handleCommand(Game&, const std::wstring& command) override { commands.push_back(command); }
    std::vector<std::wstring> commands;
};

// The main menu's layout: "Exit" added first but drawn lowest, and a row shared by two buttons.
class Highlight : public ::testing::Test {
protected:
    void SetUp() override {
        add(412, 700, L"Exit");
        add(412, 300, L"Start");
        add(600, 400, L"Right");
        add(100, 400, L"Left");
    }
    void add(int x, int y, const wchar_t* command) {
        auto button = std::make_shared<GuiButton>();
        button->initButton(10, 11, x, y, command);
        button->handler = &handler;
        screen.addButton(button);
    }
    std::vector<std::wstring> marked() const {
        std::vector<std::wstring> names;
        for (const auto& button : screen.buttons)
            if (button->mouseOver) names.push_back(button->command);
        return names;
    }
    std::wstring highlightAfter(const std::vector<int>& steps) {
        for (int step : steps) screen.moveHighlight(step);
        const auto names = marked();
        return names.size() == 1 ? names[0] : L"(" + std::to_wstring(names.size()) + L" marked)";
    }

    Game game;
    GuiScreen screen;
    RecordingHandler handler;
};

TEST_F(Highlight, MovesTopToBottomThenLeftToRightAndRoundTheEnds) {
    struct Case {
        std::vector<int> steps;
        const wchar_t* highlighted;
    };
    const Case cases[] = {
        {{1}, L"Start"},         {{1, 1}, L"Left"},           {{1, 1, 1}, L"Right"},
        {{1, 1, 1, 1}, L"Exit"}, {{1, 1, 1, 1, 1}, L"Start"}, {{-1}, L"Exit"},
        {{-1, -1}, L"Right"},    {{1, -1}, L"Exit"},
    };
    for (const Case& c : cases) {
        screen.dropHighlight();
        EXPECT_EQ(highlightAfter(c.steps), c.highlighted) << "after " << c.steps.size() << " steps";
    }
}

TEST_F(Highlight, OutlastsThePointerUntilDropped) {
    screen.moveHighlight(1);
    screen.updateMouseOver(150, 450);  // over "Left"
    EXPECT_EQ(marked(), std::vector<std::wstring>{L"Start"});
    screen.dropHighlight();
    EXPECT_EQ(marked(), std::vector<std::wstring>{L"Start"});  // until the next mouse-over
    screen.updateMouseOver(150, 450);
    EXPECT_EQ(marked(), std::vector<std::wstring>{L"Left"});
}

TEST_F(Highlight, FiresTheHighlightedCommandAndTheCancelButton) {
    EXPECT_FALSE(screen.fireHighlightedCommand(game));  // nothing highlighted yet
    EXPECT_FALSE(screen.fireCancelCommand(game));       // no cancel button
    screen.moveHighlight(-1);
    EXPECT_TRUE(screen.fireHighlightedCommand(game));
    screen.setCancelButton(screen.buttons[1]);
    EXPECT_TRUE(screen.fireCancelCommand(game));
    EXPECT_EQ(handler.commands, (std::vector<std::wstring>{L"Exit", L"Start"}));
}

// A command that refills the screen holding its button (a new in-game menu) must not pull it away.
struct RefillingHandler : ButtonEventHandler {
    void handleCommand(Game&, const std::wstring& command) override {
        screen->clear();
        seen = command;
    }
    GuiScreen* screen = nullptr;
    std::wstring seen;
};

TEST_F(Highlight, ACommandThatRefillsItsScreenDropsTheHighlight) {
    RefillingHandler refilling;
    refilling.screen = &screen;
    for (auto& button : screen.buttons) button->handler = &refilling;
    screen.moveHighlight(1);
    EXPECT_TRUE(screen.fireHighlightedCommand(game));
    EXPECT_EQ(refilling.seen, L"Start");
    EXPECT_FALSE(screen.hasHighlight());
    screen.moveHighlight(1);  // an empty screen has nothing to highlight
    EXPECT_FALSE(screen.hasHighlight());
}

}  // namespace
