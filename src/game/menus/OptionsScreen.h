#pragma once

#include <string>
#include <vector>

#include "game/records/KeyBindings.h"

class Game;
class GameInput;

// What a line of the options screen is for.
enum class OptionKind { SoundVolume, MusicVolume, NoSoundDevice, FullScreenAtStart, Key, DefaultKeys };
struct OptionLine {
    OptionKind kind;
    KeyAction action = KeyAction::RunLeft;  // of a Key line
};

// The lines the screen offers, top to bottom: the two volumes, or "No sound device" in their place; full
// screen at start, where the game can carry it out; the five keys; "Default keys".
std::vector<OptionLine> optionLines(const Game& game);
constexpr int maxOptionLines = 9;
constexpr int optionLineX = 332;
constexpr int optionLineWidth = 560;
constexpr int optionLineHeight = 48;
constexpr int optionLineY(int line) {
    return 132 + line * 60;
}
// The command of a line's button ("Option 1" ...), and the line of a command, -1 when it is none.
std::wstring optionCommand(int line);
int optionLineOf(const std::wstring& command);

// A line chosen by click, Enter or the pad: a volume steps up by 10 and stays at 100, full screen at start
// switches, a key line waits for its new key, "Default keys" puts every key back. What is set is written to
// the settings at once.
void chooseOptionLine(Game& game, int line);
// Once a pass on the options screen, before the menu's own keys: a key line waiting takes the first key
// pressed (Escape gives up), refused with a word when another action holds it; otherwise Left and Right
// (and the pad's d-pad) step the marked volume down and up by 10, from 0 to 100. A press used here is used
// up, so that the menu does not act on it too.
void handleOptionKeys(Game& game, GameInput& input);
// What a line says: "Sound volume: 80", "Jump: Space, W, Up", "Strike: press a key".
std::wstring optionLineText(const Game& game, int line);
