// GetCursorPos: the pointer on the desktop in window mode, the scripted pointer in headless mode.
#include "input_pointer.h"

#include <SDL.h>
#include <compat/testing.h>
#include <windows.h>

#include "reset_hooks.h"

namespace compat {
namespace {
POINT scriptedPointer{0, 0};

// SDL's global state only changes with raw input events, which a warped pointer or one moved by XTest
// (remote desktops, accessibility tools) never sends; the window's motion events see those moves too.
// The newest of the two reports wins.
POINT lastGlobal{0, 0};
POINT reported{0, 0};

bool samePoint(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

namespace detail {
void resetPointer() {
    scriptedPointer = POINT{0, 0};
    lastGlobal = POINT{0, 0};
    reported = POINT{0, 0};
}

void notePointerMotion(SDL_Window* window, int x, int y) {
    int left = 0, top = 0;
    SDL_GetWindowPosition(window, &left, &top);
    reported = POINT{left + x, top + y};
}
}  // namespace detail

namespace testing {
void setPointer(int x, int y) {
    scriptedPointer = POINT{x, y};
}
}  // namespace testing
}  // namespace compat

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
    using namespace compat;
    if (!lpPoint) return FALSE;
    if (hostMode() == HostMode::Headless) {
        *lpPoint = scriptedPointer;
        return TRUE;
    }
    int x = 0, y = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetGlobalMouseState(&x, &y);
    if (!samePoint(POINT{x, y}, lastGlobal)) {
        lastGlobal = POINT{x, y};
        reported = lastGlobal;
    }
    *lpPoint = reported;
    return TRUE;
}
