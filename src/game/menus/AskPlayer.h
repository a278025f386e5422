#pragma once

#include <windows.h>

class PassObservers;

// A message box owned by the active window, so that a click on the game cannot bury it; the answer is
// told to the game's observers.
int askPlayer(const PassObservers& observers, const wchar_t* text, const wchar_t* caption, UINT style);
