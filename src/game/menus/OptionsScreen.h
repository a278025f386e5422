#pragma once

#include <string>

class Game;
class GameInput;

// The options screen's lines, top to bottom: the two volumes, full screen at start, then the five keys.
constexpr int optionLineCount = 8;
constexpr int optionLineX = 332;
constexpr int optionLineWidth = 560;
constexpr int optionLineHeight = 48;
constexpr int optionLineY(int line) {
    return 140 + line * 64;
}
// The command of a line's button ("Option 1" ...), and the line of a command, -1 when it is none.
std::wstring optionCommand(int line);
int optionLineOf(const std::wstring& command);

// A line chosen by click, Enter or the pad: a volume steps up by 10 (past 100 back to 0), full screen at
// start switches, a key line waits for its new key. What is set is written to the settings at once.
void chooseOptionLine(Game& game, int line);
// Once a pass on the options screen, before the menu's own keys: a key line waiting takes the first key
// pressed (Escape gives up), refused with a word when another action holds it. The press is used up, so
// that the menu does not act on it too.
void handleOptionKeys(Game& game, GameInput& input);
// What a line says: "Sound volume: 80", "Jump: Space, W, Up", "Strike: press a key".
std::wstring optionLineText(const Game& game, int line);
