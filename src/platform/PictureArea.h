#pragma once

#include <windows.h>

// Where the 1024 x 768 picture lies in a client area of the given size: the largest rectangle of the
// picture's 4 : 3 shape that fits, centred, the rest left to black bars. The drawing (Present) and the
// pointer mapping both use it, so the cursor stays under the pointer in any window or full screen.
RECT pictureArea(LONG clientWidth, LONG clientHeight);

// The same for a window's client area now; empty when the window has none (minimised, or no window).
RECT pictureAreaOf(HWND window);
