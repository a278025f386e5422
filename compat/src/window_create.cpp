// Creating and showing the window: the record of its Win32 side here, its place on the machine from the
// backend.
#include <compat/testing.h>
#include <windows.h>

#include "backend.h"
#include "icon_handle.h"
#include "window_class.h"
#include "window_handle.h"
#include "window_messages.h"

namespace compat::testing {
// Tells of the newest window not destroyed, or nothing when there is none. An icon counts as
// present when iconFromHandle finds it, not merely when the handle is set.
std::optional<WindowFacts> gameWindowFacts() {
    detail::Window* window = detail::newestWindow();
    if (!window) return std::nullopt;
    WindowFacts facts;
    facts.className = window->className;
    facts.title = window->title;
    facts.style = window->style;
    facts.visible = window->visible;
    facts.hasLargeIcon = detail::iconFromHandle(window->largeIcon) != nullptr;
    facts.hasSmallIcon = detail::iconFromHandle(window->smallIcon) != nullptr;
    return facts;
}
}  // namespace compat::testing

HWND WINAPI CreateWindowExW(DWORD, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X, int Y,
                            int nWidth, int nHeight, HWND, HMENU, HINSTANCE, LPVOID) {
    using namespace compat;
    const detail::WindowClass* windowClass = detail::findWindowClass(lpClassName);
    // Checked before addWindow, so a call refused here leaves no record behind.
    if (!windowClass || nWidth <= 0 || nHeight <= 0) return nullptr;

    detail::Window& window = detail::addWindow();
    window.className = windowClass->name;
    window.title = lpWindowName ? lpWindowName : L"";
    window.procedure = windowClass->procedure;
    // Visibility is kept in window.visible alone; GetWindowInfo adds WS_VISIBLE back from it.
    window.style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
    window.largeIcon = windowClass->largeIcon;
    window.smallIcon = windowClass->smallIcon;
    const HWND handle = detail::handleOf(&window);

    if (!detail::backend().openWindow(window, X, Y, nWidth, nHeight)) {
        detail::markDestroyed(window);
        return nullptr;
    }
    // A procedure that refuses creation gets no window.
    if (detail::sendToWindow(handle, WM_CREATE, 0, 0) == -1) {
        detail::destroyWindow(handle);
        return nullptr;
    }
    // Only a window whose procedure accepted WM_CREATE gets here. ShowWindow then sends the
    // messages of a first showing, unless the procedure has shown the window already.
    if (dwStyle & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
    return handle;
}

// Returns whether the window was visible before, not whether the call worked: the first showing
// gives FALSE, a second one TRUE. An unknown handle gives FALSE too.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hWnd);
    if (!window) return FALSE;
    const BOOL wasVisible = window->visible ? TRUE : FALSE;
    if (nCmdShow == SW_HIDE) {
        detail::backend().hideWindow(*window);
        window->visible = false;
        return wasVisible;
    }
    detail::backend().showWindow(*window, nCmdShow, !wasVisible);
    // Set before the messages go out, so a procedure that calls ShowWindow or GetWindowInfo from
    // one of them finds the window visible and does not start the sequence again.
    window->visible = true;
    if (!wasVisible) {
        // Showing a new window shows, places and activates it, each through its procedure.
        detail::sendToWindow(hWnd, WM_SHOWWINDOW, TRUE, 0);
        detail::sendToWindow(hWnd, WM_WINDOWPOSCHANGED, 0, 0);
        detail::sendToWindow(hWnd, WM_ACTIVATEAPP, TRUE, 0);
        detail::sendToWindow(hWnd, WM_ACTIVATE, WA_ACTIVE, 0);
    }
    return wasVisible;
}
