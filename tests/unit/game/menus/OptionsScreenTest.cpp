// The options screen's lines at work (the volumes, the keys, "Default keys", what is offered where) and the
// Controls screen's guide to the keys in force.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/Game.h"
#include "game/menus/OptionsScreen.h"
#include "game/records/PlayerRecords.h"
#include "graphics/GameText.h"
#include "gui/GameGui.h"
#include "platform/MemoryPlayerFiles.h"
#include "support/TestGame.h"

namespace {

constexpr int keyA = 0x41, keyD = 0x44;

struct OptionsGame {
    TestGame t;
    OptionsGame() { t.game.changeState(OptionsScreen); }
    Settings& settings() { return t.game.records->settings; }
    // Marks the line as the pointer or the keyboard's highlight would.
    void mark(int line) {
        for (const auto& button : t.game.gui->screenAt(OptionsScreen)->buttons)
            button->mouseOver = button->command == optionCommand(line);
    }
    void press(int key) {
        t.input->keyStates = {};
        t.input->keyStates[static_cast<std::size_t>(key)] = KeyState{true, true, false};
        handleOptionKeys(t.game, *t.input);
    }
    std::wstring lines() {
        std::wstring all;
        for (int line = 0; line < maxOptionLines; ++line) all += optionLineText(t.game, line) + L"|";
        return all;
    }
};

// A click steps a volume up to 100 and no further (it went round to 0 before); Left and Right, and the
// pad's d-pad, step it by 10 down and up between 0 and 100. Each change is heard and kept at once.
TEST(OptionsScreen, VolumesStepByTenAndStopAtTheirEnds) {
    OptionsGame g;
    ASSERT_EQ(optionLineText(g.t.game, 0), L"Sound volume: 100");
    chooseOptionLine(g.t.game, 0);
    EXPECT_EQ(g.settings().soundVolume, 100) << "a click at 100 stays at 100";

    struct Step {
        int key;
        int line;
        int sound, music;
    };
    const Step steps[] = {
        {VK_LEFT, 0, 90, 100},   {keyA, 0, 80, 100},    {VK_RIGHT, 0, 90, 100}, {keyD, 0, 100, 100},
        {VK_RIGHT, 0, 100, 100}, {VK_LEFT, 1, 100, 90}, {VK_LEFT, 2, 100, 90},  // full screen: no volume
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        g.mark(step.line);
        g.press(step.key);
        EXPECT_EQ(g.settings().soundVolume, step.sound);
        EXPECT_EQ(g.settings().musicVolume, step.music);
        EXPECT_FALSE(g.t.input->keyStates[static_cast<std::size_t>(step.key)].pressedThisFrame)
            << "used up, so the menu does not act on it";
    }
    EXPECT_EQ(g.t.sound->musicVolume, 90);
    g.mark(1);
    for (int i = 0; i < 12; ++i) g.press(VK_LEFT);
    EXPECT_EQ(g.settings().musicVolume, 0) << "no wrap below 0";
    for (int i = 0; i < 3; ++i) chooseOptionLine(g.t.game, 1);
    EXPECT_EQ(g.settings().musicVolume, 30);

    g.settings().soundVolume = 95;  // as a settings file may have it
    g.mark(0);
    g.press(VK_LEFT);
    EXPECT_EQ(g.settings().soundVolume, 90);
    g.settings().soundVolume = 95;
    chooseOptionLine(g.t.game, 0);
    EXPECT_EQ(g.settings().soundVolume, 100);
    std::vector<std::wstring> problems;
    EXPECT_EQ(parseSettings(g.t.playerFiles->texts[PlayerFile::Settings], problems).soundVolume, 100)
        << "written";
}

TEST(OptionsScreen, DefaultKeysPutsEveryKeyBackAndPauseRefusesTheMenusKeys) {
    OptionsGame g;
    ASSERT_TRUE(g.settings().keys.bind(KeyAction::Jump, 'K'));
    ASSERT_TRUE(g.settings().keys.bind(KeyAction::Pause, 'P'));
    const int pauseLine = 7, defaultsLine = 8;
    ASSERT_EQ(optionLineText(g.t.game, pauseLine), L"Pause: Escape, P");
    ASSERT_EQ(optionLineText(g.t.game, defaultsLine), L"Default keys");

    chooseOptionLine(g.t.game, pauseLine);
    for (const int menuKey : {VK_RETURN, VK_SPACE, VK_UP, VK_DOWN, VK_TAB}) {
        SCOPED_TRACE(menuKey);
        g.press(menuKey);
        EXPECT_NE(g.t.game.records->options.word.find(L"is taken by the menus: choose another key."),
                  std::wstring::npos)
            << g.t.game.records->options.word;
        EXPECT_EQ(optionLineText(g.t.game, pauseLine), L"Pause: press a key") << "still waiting";
    }
    g.press('Q');
    EXPECT_EQ(optionLineText(g.t.game, pauseLine), L"Pause: Escape, Q");

    chooseOptionLine(g.t.game, defaultsLine);
    EXPECT_EQ(g.settings().keys, KeyBindings());
    std::vector<std::wstring> problems;
    EXPECT_EQ(parseSettings(g.t.playerFiles->texts[PlayerFile::Settings], problems).keys, KeyBindings())
        << "written";
}

// Without a sound device the volumes give way to one line that says so; where the game cannot go full
// screen by itself (the browser), the line for it is not offered.
TEST(OptionsScreen, OffersOnlyWhatTheGameCanCarryOut) {
    OptionsGame g;
    EXPECT_EQ(g.lines(),
              L"Sound volume: 100|Music volume: 100|Full screen at start: no|Run left: A, Left|Run right: D, "
              L"Right|Jump: Space, W, Up|Strike: J|Pause: Escape|Default keys|");
    g.t.sound->device = false;
    g.t.game.records->offersFullScreenAtStart = false;
    EXPECT_EQ(g.lines(),
              L"No sound device|Run left: A, Left|Run right: D, Right|Jump: Space, W, Up|Strike: J|Pause: "
              L"Escape|Default keys|||");
    const int settingsBefore = g.settings().soundVolume;
    chooseOptionLine(g.t.game, 0);
    EXPECT_EQ(g.settings().soundVolume, settingsBefore) << "the line does nothing";
}

// The Controls screen says the keys in force, the game's own keys and the pad's beside them.
TEST(ControlsScreen, ShowsTheKeysInForce) {
    TestGame t;
    ASSERT_TRUE(t.game.records->settings.keys.bind(KeyAction::Jump, 'K'));
    ASSERT_TRUE(t.game.records->settings.keys.bind(KeyAction::Pause, 'P'));
    t.game.changeState(ControlsScreen);
    t.game.text->textGenerator->refreshScreenTexts(t.game);
    std::wstring texts;
    for (const TextItem& item : t.game.text->textItems) texts += std::wstring(item.text) + L"|";
    for (const wchar_t* shown :
         {L"|K|jump|", L"|Escape, P|", L"|left button, J|strike, while running or jumping|",
          L"|A, Left|run left|", L"|M|", L"|F11, Alt+Enter|", L"|Home, End|", L"|Shift+C|",
          L"|Gamepad: Start|"})
        EXPECT_NE(texts.find(shown), std::wstring::npos) << shown << " in " << texts;
    EXPECT_EQ(texts.find(L"Space, W, Up"), std::wstring::npos) << texts;
}

}  // namespace
