#pragma once

#include <string>

class Game;

// Tells the level designer why the level cannot be played: a message box with an OK button and the same
// words as a line of the debug log.
void reportLevelError(Game& game, const std::wstring& text);
