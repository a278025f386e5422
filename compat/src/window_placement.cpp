// Placing the window on its screen: the window rectangle, the monitor and its usable area, moving and
// sizing, and the style that decides whether it has a frame.
#include <compat/testing.h>
#include <windows.h>

#include <cstdint>

#include "backend.h"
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
    detail::backend().placeWindow(*window, RECT{left, top, left + width, top + height}, uFlags);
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
    detail::backend().styleChanged(*window);
    return previous;
}

HMONITOR WINAPI MonitorFromWindow(HWND hwnd, DWORD) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hwnd);
    if (!window) return nullptr;
    return monitorHandle(detail::backend().displayOf(*window));
}

BOOL WINAPI GetMonitorInfoW(HMONITOR hMonitor, LPMONITORINFO lpmi) {
    using namespace compat;
    if (!hMonitor || !lpmi) return FALSE;
    const int index = displayIndexOf(hMonitor);
    if (!detail::backend().displayAreas(index, lpmi->rcMonitor, lpmi->rcWork)) return FALSE;
    lpmi->dwFlags = index == 0 ? 1 : 0;  // MONITORINFOF_PRIMARY
    return TRUE;
}

BOOL WINAPI SystemParametersInfoW(UINT uiAction, UINT, PVOID pvParam, UINT) {
    using namespace compat;
    if (uiAction != SPI_GETWORKAREA || !pvParam) return FALSE;
    return detail::backend().workArea(*static_cast<RECT*>(pvParam)) ? TRUE : FALSE;
}
