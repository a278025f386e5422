// Where the SDL windows are on the desktop: their client areas, frames and focus, and the displays'
// areas; placing a window, which on X11 the window manager has a say in.
#include <SDL.h>
#include <windows.h>

#include "backends/window/window_backend.h"
#include "window_handle.h"

namespace compat::detail {
namespace {

RECT toRect(const SDL_Rect& r) {
    return RECT{r.x, r.y, r.x + r.w, r.y + r.h};
}

// A window without a frame that covers its whole monitor is the desktop's full-screen window, which the
// window manager keeps above its panels; anything else is an ordinary window.
}  // namespace

void WindowBackend::placeWindow(Window& window, const RECT& client, UINT flags) {
    if (!window.sdl) return;
    SDL_Rect monitor{};
    const int display = SDL_GetWindowDisplayIndex(window.sdl);
    const bool coversMonitor = display >= 0 && SDL_GetDisplayBounds(display, &monitor) == 0 &&
                               client.left == monitor.x && client.top == monitor.y &&
                               client.right - client.left == monitor.w &&
                               client.bottom - client.top == monitor.h;
    if (!(window.style & WS_CAPTION) && coversMonitor) {
        SDL_SetWindowFullscreen(window.sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Leaving full screen, SDL and the window manager put the framed window back where it was.
    if ((SDL_GetWindowFlags(window.sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(window.sdl, 0);
        SDL_SetWindowBordered(window.sdl, SDL_TRUE);
        return;
    }
    // Window managers place a window being mapped where it asks to be, frame included, but move a mapped
    // one by rules of their own: a framed window is taken off the screen for the move.
    const RECT frame = frameOf(window);
    const bool remap = window.visible && (frame.top > 0 || frame.left > 0) && !(flags & SWP_NOMOVE);
    if (remap) SDL_HideWindow(window.sdl);
    if (!(flags & SWP_NOSIZE))
        SDL_SetWindowSize(window.sdl, client.right - client.left, client.bottom - client.top);
    if (!(flags & SWP_NOMOVE)) {
        SDL_SetWindowPosition(window.sdl, client.left - (remap ? frame.left : 0),
                              client.top - (remap ? frame.top : 0));
    }
    if (remap) {
        SDL_ShowWindow(window.sdl);
        SDL_RaiseWindow(window.sdl);
        awaitFrame(window);
    }
}

void WindowBackend::styleChanged(Window& window) {
    // Full screen, when the window then covers its monitor, takes the frame away by itself.
    if (window.sdl && (window.style & WS_CAPTION)) {
        SDL_SetWindowBordered(window.sdl, SDL_TRUE);
        SDL_SetWindowResizable(window.sdl, (window.style & WS_THICKFRAME) ? SDL_TRUE : SDL_FALSE);
    }
}

RECT WindowBackend::clientArea(const Window& window) {
    int x = 0, y = 0, width = 0, height = 0;
    if (window.sdl) {
        SDL_GetWindowPosition(window.sdl, &x, &y);
        SDL_GetWindowSize(window.sdl, &width, &height);
    }
    return RECT{x, y, x + width, y + height};
}

// SDL reads 0 until a window manager has framed the window.
RECT WindowBackend::frameWidths(const Window& window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window.sdl) SDL_GetWindowBordersSize(window.sdl, &top, &left, &bottom, &right);
    return RECT{left, top, right, bottom};
}

bool WindowBackend::hasFocus(const Window& window) {
    return window.sdl && (SDL_GetWindowFlags(window.sdl) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

Window* WindowBackend::focusedWindow() {
    SDL_Window* focused = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    return focused ? windowFromSdlId(SDL_GetWindowID(focused)) : nullptr;
}

int WindowBackend::displayOf(const Window& window) {
    const int index = window.sdl ? SDL_GetWindowDisplayIndex(window.sdl) : 0;
    return index < 0 ? 0 : index;
}

bool WindowBackend::displayAreas(int display, RECT& bounds, RECT& usable) {
    SDL_Rect whole, free;
    if (SDL_GetDisplayBounds(display, &whole) != 0) return false;
    if (SDL_GetDisplayUsableBounds(display, &free) != 0) free = whole;
    bounds = toRect(whole);
    usable = toRect(free);
    return true;
}

bool WindowBackend::workArea(RECT& usable) {
    // Asked before the first window: the video system starts here, and the window opened next keeps it.
    if (!displayNamed()) return false;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && !keepVideoForWindow()) return false;
    SDL_Rect free;
    const bool known = SDL_GetDisplayUsableBounds(0, &free) == 0;
    if (known) usable = toRect(free);
    return known;
}

}  // namespace compat::detail
