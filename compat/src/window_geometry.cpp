// Where the window is: its client area on the screen, its frame and whether it has the focus.
#include <compat/testing.h>
#include <windows.h>

#include "backend.h"
#include "window_class.h"
#include "window_handle.h"

namespace compat::detail {

RECT clientOnScreen(const Window& window) {
    return backend().clientArea(window);
}

RECT frameOf(const Window& window) {
    // A window without a caption has no frame, even while the window manager still takes its old one away.
    if (!(window.style & WS_CAPTION)) return RECT{0, 0, 0, 0};
    return backend().frameWidths(window);
}

}  // namespace compat::detail

BOOL WINAPI GetWindowInfo(HWND hwnd, PWINDOWINFO pwi) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hwnd);
    if (!window || !pwi) return FALSE;
    const RECT frame = detail::frameOf(*window);
    pwi->cbSize = sizeof(WINDOWINFO);
    pwi->rcClient = detail::clientOnScreen(*window);
    GetWindowRect(hwnd, &pwi->rcWindow);
    pwi->dwStyle = window->style | (window->visible ? WS_VISIBLE : 0);
    pwi->dwExStyle = 0;
    pwi->dwWindowStatus = detail::backend().hasFocus(*window) ? 1 : 0;  // WS_ACTIVECAPTION
    pwi->cxWindowBorders = static_cast<UINT>(frame.left);
    pwi->cyWindowBorders = static_cast<UINT>(frame.bottom);
    const detail::WindowClass* windowClass = detail::findWindowClass(window->className.c_str());
    pwi->atomWindowType = windowClass ? windowClass->atom : 0;
    pwi->wCreatorVersion = 0x0400;
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hWnd);
    if (!window || !lpRect) return FALSE;
    const RECT client = detail::clientOnScreen(*window);
    *lpRect = RECT{0, 0, client.right - client.left, client.bottom - client.top};
    return TRUE;
}

// On X11 the window manager draws the frame outside the client area, and a window is created with the
// client size asked for: the outer rectangle is the client rectangle.
BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD, BOOL, DWORD) {
    return lpRect ? TRUE : FALSE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hWnd);
    if (!window || !lpPoint) return FALSE;
    const RECT client = detail::clientOnScreen(*window);
    lpPoint->x -= client.left;
    lpPoint->y -= client.top;
    return TRUE;
}

// One thread, so the foreground window of ours is the active one.
HWND WINAPI GetActiveWindow(void) {
    return GetForegroundWindow();
}

HWND WINAPI GetForegroundWindow(void) {
    compat::detail::Window* window = compat::detail::backend().focusedWindow();
    return window ? compat::detail::handleOf(window) : nullptr;
}
