// Placing the window on its screen: the window rectangle, the monitor and its usable area, moving and
// sizing, and the style that decides whether it has a frame.
#include <SDL.h>
#include <compat/testing.h>
#include <windows.h>

#include <cstdint>

#include "window_handle.h"
#include "window_messages.h"

namespace compat {
namespace {

HMONITOR monitorHandle(int displayIndex) {
    return reinterpret_cast<HMONITOR>(static_cast<std::intptr_t>(displayIndex) + 1);
}
int displayIndexOf(HMONITOR monitor) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(monitor)) - 1;
}

RECT toRect(const SDL_Rect& r) {
    return RECT{r.x, r.y, r.x + r.w, r.y + r.h};
}

// A window without a frame that covers its whole monitor is the desktop's full-screen window, which the
// window manager keeps above its panels; anything else is an ordinary window.
void placeSdlWindow(const detail::Window& window, const RECT& client, UINT flags) {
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
    const RECT frame = detail::frameOf(window);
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
        detail::awaitFrame(window);
    }
}

}  // namespace
}  // namespace compat

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hWnd);
    if (!window || !lpRect) return FALSE;
    const RECT client = detail::clientOnScreen(*window);
    const RECT frame = detail::frameOf(*window);
    *lpRect = RECT{client.left - frame.left, client.top - frame.top, client.right + frame.right,
                   client.bottom + frame.bottom};
    return TRUE;
}

// The rectangle is the outer one, frame included; the client area is what remains inside the frame.
BOOL WINAPI SetWindowPos(HWND hWnd, HWND, int X, int Y, int cx, int cy, UINT uFlags) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hWnd);
    if (!window) return FALSE;
    const RECT frame = detail::frameOf(*window);
    const RECT client = detail::clientOnScreen(*window);
    const int left = (uFlags & SWP_NOMOVE) ? client.left : X + frame.left;
    const int top = (uFlags & SWP_NOMOVE) ? client.top : Y + frame.top;
    const int width = (uFlags & SWP_NOSIZE) ? client.right - client.left : cx - frame.left - frame.right;
    const int height = (uFlags & SWP_NOSIZE) ? client.bottom - client.top : cy - frame.top - frame.bottom;
    if (width <= 0 || height <= 0) return FALSE;
    if (window->sdl) {
        placeSdlWindow(*window, RECT{left, top, left + width, top + height}, uFlags);
    } else {
        window->headlessClient = RECT{left, top, left + width, top + height};
    }
    detail::sendToWindow(hWnd, WM_WINDOWPOSCHANGED, 0, 0);
    return TRUE;
}

LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hWnd);
    if (!window || nIndex != GWL_STYLE) return 0;
    return static_cast<LONG_PTR>(window->style | (window->visible ? WS_VISIBLE : 0));
}

// Only the frame follows a new style: a caption gives the window its frame, a thick frame its sizing.
LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hWnd);
    if (!window || nIndex != GWL_STYLE) return 0;
    const LONG_PTR previous = GetWindowLongPtrW(hWnd, nIndex);
    window->style = static_cast<DWORD>(dwNewLong) & ~static_cast<DWORD>(WS_VISIBLE);
    // Full screen, when the window then covers its monitor, takes the frame away by itself.
    if (window->sdl && (window->style & WS_CAPTION)) {
        SDL_SetWindowBordered(window->sdl, SDL_TRUE);
        SDL_SetWindowResizable(window->sdl, (window->style & WS_THICKFRAME) ? SDL_TRUE : SDL_FALSE);
    }
    return previous;
}

HMONITOR WINAPI MonitorFromWindow(HWND hwnd, DWORD) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hwnd);
    if (!window) return nullptr;
    const int index = window->sdl ? SDL_GetWindowDisplayIndex(window->sdl) : 0;
    return monitorHandle(index < 0 ? 0 : index);
}

BOOL WINAPI GetMonitorInfoW(HMONITOR hMonitor, LPMONITORINFO lpmi) {
    using namespace compat;
    if (!hMonitor || !lpmi) return FALSE;
    const int index = displayIndexOf(hMonitor);
    if (hostMode() == HostMode::Headless) {
        if (index != 0) return FALSE;
        lpmi->rcMonitor = lpmi->rcWork = detail::headlessScreen();
    } else {
        SDL_Rect bounds, usable;
        if (SDL_GetDisplayBounds(index, &bounds) != 0) return FALSE;
        if (SDL_GetDisplayUsableBounds(index, &usable) != 0) usable = bounds;
        lpmi->rcMonitor = toRect(bounds);
        lpmi->rcWork = toRect(usable);
    }
    lpmi->dwFlags = index == 0 ? 1 : 0;  // MONITORINFOF_PRIMARY
    return TRUE;
}

BOOL WINAPI SystemParametersInfoW(UINT uiAction, UINT, PVOID pvParam, UINT) {
    using namespace compat;
    if (uiAction != SPI_GETWORKAREA || !pvParam) return FALSE;
    RECT* work = static_cast<RECT*>(pvParam);
    if (hostMode() == HostMode::Headless) {
        *work = detail::headlessScreen();
        return TRUE;
    }
    // Asked before the first window: the video system starts here, as creating the window would start it.
    if (!detail::displayNamed() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return FALSE;
    SDL_Rect usable;
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!known) return FALSE;
    *work = toRect(usable);
    return TRUE;
}
