// The pointer on the desktop. SDL's global state only changes with raw input events, which a warped pointer
// or one moved by XTest (remote desktops, accessibility tools) never sends; the window's motion events see
// those moves too. The newest of the two reports wins.
#include <SDL.h>
#include <windows.h>

#include "backends/window/window_backend.h"
#include "state_reset.h"

namespace compat::detail {
namespace {
Resettable<POINT> lastGlobal{POINT{0, 0}};
Resettable<POINT> reported{POINT{0, 0}};

bool samePoint(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

void notePointerMotion(SDL_Window* window, int x, int y) {
    int left = 0, top = 0;
    SDL_GetWindowPosition(window, &left, &top);
    *reported = POINT{left + x, top + y};
}

POINT WindowBackend::pointer() {
    int x = 0, y = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetGlobalMouseState(&x, &y);
    if (!samePoint(POINT{x, y}, *lastGlobal)) {
        *lastGlobal = POINT{x, y};
        *reported = *lastGlobal;
    }
    return *reported;
}

}  // namespace compat::detail
