// The menus by keyboard, headless: every screen reached, left and used without the mouse.
#include <compat/testing.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReplayHarness.h"
#include "core/Game.h"
#include "gui/GameGui.h"

namespace {

// Script lines that press and release each key in turn, two passes a key, from pass `first` on; "+" before a
// name holds Shift with it.
std::string press(const std::vector<std::string>& keys, int first = 2) {
    std::string lines;
    int pass = first;
    for (std::string key : keys) {
        const bool shifted = key[0] == '+';
        if (shifted) key.erase(0, 1);
        if (shifted) lines += std::to_string(pass) + " key SHIFT down\n";
        lines += std::to_string(pass) + " key " + key + " down\n";
        lines += std::to_string(pass + 1) + " key " + key + " up\n";
        if (shifted) lines += std::to_string(pass + 1) + " key SHIFT up\n";
        pass += 2;
    }
    return lines;
}

std::vector<std::wstring> markedCommands(const Game& game, GameState state) {
    std::vector<std::wstring> commands;
    for (const auto& button : game.gui->screenAt(state)->buttons)
        if (button->mouseOver) commands.push_back(button->command);
    return commands;
}

struct Outcome {
    GameState finalState;           // after the last pass the script looked at
    std::vector<GameState> states;  // after every pass
    int exitCode;
};

Outcome runScript(const std::string& script) {
    replay::Replay run(scriptOf(script));
    Outcome result{MainMenu, {}, 0};
    run.afterPass = [&](const Game& game, const replay::FrameFacts&) {
        result.states.push_back(game.currentState);
    };
    result.exitCode = run.run();
    for (const std::string& problem : run.problems()) ADD_FAILURE() << problem;
    if (!result.states.empty()) result.finalState = result.states.back();
    return result;
}

TEST(MenuKeys, TheMainMenuIsWalkedInOnScreenOrder) {
    struct Case {
        std::vector<std::string> keys;
        GameState reached;
    };
    const Case cases[] = {
        // The first Down takes "Start", though "Options" is drawn above it: Down, Return starts a game.
        {{"DOWN", "RETURN"}, Playing},
        {{"DOWN", "DOWN", "RETURN"}, ControlsScreen},
        {{"TAB", "TAB", "TAB", "SPACE"}, HelpScreen},
        {{"DOWN", "DOWN", "DOWN", "DOWN", "RETURN"}, AboutScreen},
        {{"DOWN", "UP", "RETURN"}, OptionsScreen},
        {{"UP", "UP", "RETURN"}, AboutScreen},                // from no highlight, Up starts at the bottom
        {{"+TAB", "+TAB", "RETURN"}, AboutScreen},            // Shift+Tab likewise
        {{"DOWN", "UP", "UP", "UP", "RETURN"}, AboutScreen},  // round the top
        {{"RETURN", "SPACE", "ESCAPE"}, MainMenu},            // nothing highlighted, nothing to leave
    };
    for (const Case& c : cases) {
        const Outcome run = runScript(press(c.keys) + "40 stop\n");
        EXPECT_EQ(run.finalState, c.reached) << c.keys.size() << " keys, first " << c.keys[0];
    }
}

TEST(MenuKeys, EscapeLeavesTheInformationScreensAsTheirQuitDoes) {
    const std::vector<std::string> ways[] = {{"DOWN", "DOWN"}, {"DOWN", "DOWN", "DOWN"}, {"UP", "UP"}};
    const GameState screens[] = {ControlsScreen, HelpScreen, AboutScreen};
    for (int i = 0; i < 3; ++i) {
        std::vector<std::string> keys = ways[i];
        keys.push_back("RETURN");
        keys.push_back("ESCAPE");
        const Outcome run = runScript(press(keys) + "40 stop\n");
        EXPECT_EQ(run.states[keys.size() * 2 - 2], screens[i]);  // the pass before Escape
        EXPECT_EQ(run.finalState, MainMenu) << i;
    }
}

TEST(MenuKeys, TheInGameMenuIsWalkedAndLeftByKeys) {
    // Start, Escape opens the in-game menu; Controls and back by Escape; then "Resume" (the third button).
    const std::string script = press({"DOWN", "RETURN", "ESCAPE", "TAB", "TAB", "RETURN", "ESCAPE", "DOWN",
                                      "DOWN", "DOWN", "RETURN"},
                                     4) +
                               "40 stop\n";
    const Outcome run = runScript(script);
    EXPECT_EQ(run.states[7], PausedMenu);       // Escape in play, pass 8
    EXPECT_EQ(run.states[13], ControlsScreen);  // Return on "Controls", pass 14
    EXPECT_EQ(run.states[15], PausedMenu);      // Escape: back to the in-game menu, not the main menu
    EXPECT_EQ(run.finalState, Playing);
}

TEST(MenuKeys, AHighlightShowsTheMouseOverPictureAndThePointerTakesItBack) {
    replay::Replay run(scriptOf("1 pointer 900 100\n" + press({"DOWN"}, 3) +
                                "6 pointer 500 550\n"  // over "Help"
                                "8 key RETURN down\n9 key RETURN up\n12 stop\n"));
    std::vector<std::vector<std::wstring>> marks;
    std::uint32_t pixelBefore = 0, pixelHighlighted = 0;
    GameState lastState = Exiting;
    run.afterPass = [&](const Game& game, const replay::FrameFacts& facts) {
        marks.push_back(markedCommands(game, MainMenu));
        lastState = game.currentState;
        if (facts.pass == 2) pixelBefore = compat::testing::presentedPixel(512, 350);
        if (facts.pass == 4) pixelHighlighted = compat::testing::presentedPixel(512, 350);
    };
    ASSERT_EQ(run.run(), 0);
    EXPECT_TRUE(marks[1].empty());                             // no highlight before a navigation key
    EXPECT_EQ(marks[3], std::vector<std::wstring>{L"Start"});  // not "Options" above it
    EXPECT_NE(pixelBefore, pixelHighlighted);
    EXPECT_EQ(marks[6], std::vector<std::wstring>{L"Help"});
    // Return without a highlight: the mouse has the menu, and only a click would start "Help".
    EXPECT_EQ(lastState, MainMenu);
}

TEST(MenuKeys, EachScreenStartsWithoutAHighlight) {
    // "Controls" by keys; the information screen shows its "Quit" unmarked until a key is pressed there.
    replay::Replay run(scriptOf("1 pointer 900 100\n" +
                                press({"DOWN", "DOWN", "RETURN", "ESCAPE", "DOWN"}, 4) + "16 stop\n"));
    std::vector<std::vector<std::wstring>> controlsMarks, menuMarks;
    run.afterPass = [&](const Game& game, const replay::FrameFacts&) {
        controlsMarks.push_back(markedCommands(game, ControlsScreen));
        menuMarks.push_back(markedCommands(game, MainMenu));
    };
    ASSERT_EQ(run.run(), 0);
    EXPECT_TRUE(controlsMarks[8].empty());  // pass 9: on Controls, no key pressed there
    EXPECT_EQ(menuMarks[13], std::vector<std::wstring>{L"Start"});  // pass 14: Down starts afresh
}

// A key's down and up in one pass, a press shorter than a frame, are one press: the menus by such taps, and a
// click as short on Start.
TEST(MenuKeys, ADownAndUpInOnePassIsOnePress) {
    // Start, Controls, Help.
    EXPECT_EQ(
        runScript("2 key TAB down\n2 key TAB up\n4 key TAB down\n4 key TAB up\n6 key TAB down\n6 key TAB up\n"
                  "8 key RETURN down\n8 key RETURN up\n12 stop\n")
            .finalState,
        HelpScreen);
    const Outcome clicked = runScript("1 pointer 500 350\n3 button left down\n3 button left up\n10 stop\n");
    EXPECT_EQ(clicked.states[2], Playing) << "in the pass of the click";
}

TEST(MenuKeys, AltReturnCarriesOutNoButton) {
    // Up highlights "Exit"; Return with Alt held (key 18) is the full-screen switch, and no box comes; then
    // Return alone asks, and the answer no keeps the game.
    const std::string altReturn = "6 key 18 down\n7 key RETURN down\n8 key RETURN up\n9 key 18 up\n";
    const Outcome held = runScript(press({"UP"}) + altReturn + "15 stop\n");
    EXPECT_EQ(held.finalState, MainMenu);
    const Outcome plain =
        runScript(press({"UP"}) + altReturn + press({"RETURN"}, 12) + "12 answer no\n15 stop\n");
    EXPECT_EQ(plain.finalState, MainMenu);
    // On the in-game menu likewise: Alt+Return does not carry out the highlighted "Resume".
    const Outcome paused = runScript(press({"DOWN", "RETURN", "ESCAPE", "DOWN", "DOWN", "DOWN"}, 4) +
                                     "20 key 18 down\n21 key RETURN down\n22 key RETURN up\n23 key 18 up\n"
                                     "26 stop\n");
    EXPECT_EQ(paused.finalState, PausedMenu);
}

TEST(MenuKeys, TheGameOverScreenTakesKeys) {
    // Standing still, the player meets a snowball well within 400 passes.
    const Outcome run = runScript(press({"DOWN", "RETURN"}, 4) + press({"UP", "RETURN"}, 400) +
                                  "402 answer yes\n" + "420 stop\n");
    EXPECT_EQ(run.states[398], GameOver);
    // Up from nothing highlights the lowest button, "Exit": in a game it asks, then goes to the main menu.
    EXPECT_EQ(run.finalState, MainMenu);
}

// The pass at whose end a game standing still is over.
int gameOverPass() {
    const Outcome run = runScript(press({"DOWN", "RETURN"}, 4) + "420 stop\n");
    const auto over = std::find(run.states.begin(), run.states.end(), GameOver);
    return over == run.states.end() ? 0 : static_cast<int>(over - run.states.begin()) + 1;
}

TEST(MenuKeys, JumpKeysPressedAsPlayEndsChooseNothingOnTheGameOverScreen) {
    const int over = gameOverPass();
    ASSERT_GT(over, 10);
    const auto at = [over](int passesAfter) { return over + passesAfter; };
    struct Case {
        const char* name;
        std::string lines;
        GameState reached;
    };
    const Case cases[] = {
        // Up and Space within the first half second: no highlight, no box (an unanswered box is a problem).
        {"mashed at once", press({"UP", "SPACE", "UP", "SPACE"}, at(2)), GameOver},
        // Space held through the end, released and pressed again after the half second: still no highlight,
        // so nothing to carry out; Up then Space choose "Exit", which asks.
        {"held through the end",
         std::to_string(over - 3) + " key SPACE down\n" + std::to_string(at(25)) + " key SPACE up\n" +
             press({"SPACE"}, at(27)),
         GameOver},
        {"after the half second", press({"UP", "SPACE"}, at(20)) + std::to_string(at(22)) + " answer yes\n",
         MainMenu},
        // Escape and the mouse keep their way: the mouse at once on "Exit".
        {"the mouse at once",
         std::to_string(at(1)) + " pointer 500 600\n" + std::to_string(at(2)) + " button left down\n" +
             std::to_string(at(3)) + " button left up\n" + std::to_string(at(2)) + " answer yes\n",
         MainMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run =
            runScript(press({"DOWN", "RETURN"}, 4) + c.lines + std::to_string(at(40)) + " stop\n");
        ASSERT_EQ(run.states[static_cast<std::size_t>(over - 1)], GameOver);
        EXPECT_EQ(run.finalState, c.reached);
    }
}

TEST(MenuKeys, AMenuKeyHeldAsTheInGameMenuOpensDoesNothingUntilReleased) {
    // Escape and Down in one pass: the menu opens with no highlight; Down again highlights "New Game".
    replay::Replay run(scriptOf(press({"DOWN", "RETURN"}, 4) +
                                "10 key ESCAPE down\n10 key DOWN down\n11 key ESCAPE up\n14 key DOWN up\n" +
                                press({"DOWN"}, 16) + "20 stop\n"));
    std::vector<std::vector<std::wstring>> marks;
    run.afterPass = [&](const Game& game, const replay::FrameFacts&) {
        marks.push_back(game.currentState == PausedMenu ? markedCommands(game, PausedMenu)
                                                        : std::vector<std::wstring>{L"-"});
    };
    ASSERT_EQ(run.run(), 0);
    for (const std::string& problem : run.problems()) ADD_FAILURE() << problem;
    EXPECT_TRUE(marks[9].empty()) << "pass 10: open, nothing highlighted";
    EXPECT_TRUE(marks[12].empty()) << "pass 13: Down still held";
    EXPECT_EQ(marks[16], std::vector<std::wstring>{L"New Game"}) << "pass 17: a new press";
}

}  // namespace
