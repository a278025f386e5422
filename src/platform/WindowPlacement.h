#pragma once

#include <windows.h>

// Where the game window goes in a screen's usable area, given how much its frame adds to the client area:
// centred, with a client area of the game's 1024 x 768 where that fits, else scaled down to the largest
// 4 : 3 client area that fits with its frame. The outer rectangle, frame included.
RECT placeWindow(const RECT& workArea, LONG frameWidth, LONG frameHeight);
