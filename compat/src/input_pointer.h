// The pointer as the window's motion events report it.
#pragma once

#include <SDL.h>

namespace compat::detail {
// A motion over one of our windows, at its position in that window's client area.
void notePointerMotion(SDL_Window* window, int x, int y);
}  // namespace compat::detail
