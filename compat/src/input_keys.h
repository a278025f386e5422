// Presses as the window's key and button events report them, for GetAsyncKeyState's low bit.
#pragma once

#include <SDL.h>

namespace compat::detail {
// A key went down (not a repeat): every virtual key it stands for was pressed since the last poll.
void noteKeyPressed(SDL_Scancode scancode);
// A mouse button went down over one of our windows.
void noteButtonPressed(Uint8 button);
}  // namespace compat::detail
