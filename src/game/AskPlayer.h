#pragma once

#include <windows.h>

class Game;

// A message box owned by the active window, so that a click on the game cannot bury it; the answer is
// told to the game's observers.
int askPlayer(Game& game, const wchar_t* text, const wchar_t* caption, UINT style);
