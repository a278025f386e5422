// GetCursorPos: the pointer on the desktop in window mode, the scripted pointer in headless mode.
#include <SDL.h>
#include <compat/testing.h>
#include <windows.h>

#include "reset_hooks.h"

namespace compat {
namespace {
POINT scriptedPointer{0, 0};
}

namespace detail {
void resetPointer() {
    scriptedPointer = POINT{0, 0};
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
    *lpPoint = POINT{x, y};
    return TRUE;
}
