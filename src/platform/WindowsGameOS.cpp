#include "platform/WindowsGameOS.h"

#include "core/Game.h"
#include "platform/WindowPlacement.h"

namespace {
// The window procedure receives no pointer to our objects.
Game* activeGame = nullptr;
WindowsGameOS* activeOS = nullptr;
HCURSOR blankCursor = nullptr;

// The class has no cursor of its own, so the blank one is put back whenever the system may have shown
// another.
void restoreBlankCursor() {
    SetCursor(blankCursor);
    ShowCursor(TRUE);
}
}  // namespace

WindowsGameOS::WindowsGameOS(Game& game, std::wstring caption, HINSTANCE instance, int showCommand)
    : caption(std::move(caption)) {
    activeGame = &game;
    activeOS = this;

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(WNDCLASSEXW);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(largeIconId), IMAGE_ICON, 32, 32, LR_DEFAULTSIZE));
    // Black where the picture does not reach: the bars beside a 4 : 3 picture in a window of another shape.
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = L"GameWindowClass";
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(smallIconId), IMAGE_ICON, 32, 32, LR_DEFAULTSIZE));
    RegisterClassExW(&windowClass);

    // The client area is the game's 1024 x 768 screen; the frame comes on top of it.
    constexpr DWORD style = windowStyle;
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    // Centred in the primary monitor's usable area, scaled down where it would not fit with its frame.
    RECT work{0, 0, 0, 0};
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) {
        outer = placeWindow(work, (outer.right - outer.left) - clientWidth,
                            (outer.bottom - outer.top) - clientHeight);
    }
    windowHandle = CreateWindowExW(0, L"GameWindowClass", this->caption.c_str(), style, outer.left, outer.top,
                                   outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                   instance, nullptr);

    blankCursor = LoadCursorFromFileW(L"BlankCursor.cur");
    if (!blankCursor) game.writeToLog(L"\nBlankCursor.cur cannot be read; the pointer is hidden without it.");
    SetCursor(blankCursor);
    ShowCursor(TRUE);

    ShowWindow(windowHandle, showCommand);
    // Where the window manager draws the frame outside the client area, its size is known only now.
    if (windowHandle) fitToScreen();
    windowInfo.cbSize = sizeof(WINDOWINFO);
    GetWindowInfo(windowHandle, &windowInfo);
}

void WindowsGameOS::requestShutdown() {
    PostMessageW(windowHandle, WM_DESTROY, 0, 0);
}

void WindowsGameOS::pumpMessages() {
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

LRESULT CALLBACK WindowsGameOS::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY:
        case WM_QUIT:
            activeGame->changeState(Exiting);
            if (activeGame->os) activeGame->os->requestShutdown();
            PostQuitMessage(0);
            return 0;
        // A held key repeats (bit 30: it was down already); one switch a press.
        case WM_KEYDOWN:
            if (wParam == VK_F11 && activeOS && !(lParam & (LPARAM{1} << 30))) {
                activeOS->toggleFullScreen();
                return 0;
            }
            break;
        case WM_SYSKEYDOWN:
            if ((wParam == VK_RETURN || wParam == VK_F11) && activeOS && !(lParam & (LPARAM{1} << 30))) {
                activeOS->toggleFullScreen();
                return 0;
            }
            break;
        case WM_SYSCHAR:
            if (wParam == L'\r') return 0;  // Alt+Enter is ours: no beep
            break;
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
        case WM_WINDOWPOSCHANGED:
        case WM_NCMOUSELEAVE:
            restoreBlankCursor();
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void WindowsGameOS::fitToScreen() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(MONITORINFO);
    if (!GetMonitorInfoW(MonitorFromWindow(windowHandle, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    RECT outer{}, client{};
    if (!GetWindowRect(windowHandle, &outer) || !GetClientRect(windowHandle, &client)) return;
    const RECT& work = monitor.rcWork;
    const bool inside = outer.left >= work.left && outer.top >= work.top && outer.right <= work.right &&
                        outer.bottom <= work.bottom;
    if (inside) return;
    const LONG frameWidth = (outer.right - outer.left) - (client.right - client.left);
    const LONG frameHeight = (outer.bottom - outer.top) - (client.bottom - client.top);
    const RECT placed = placeWindow(monitor.rcWork, frameWidth, frameHeight);
    if (placed.left == outer.left && placed.top == outer.top && placed.right == outer.right &&
        placed.bottom == outer.bottom) {
        return;
    }
    SetWindowPos(windowHandle, nullptr, placed.left, placed.top, placed.right - placed.left,
                 placed.bottom - placed.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowsGameOS::toggleFullScreen() {
    if (!fullScreen) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(MONITORINFO);
        if (!GetMonitorInfoW(MonitorFromWindow(windowHandle, MONITOR_DEFAULTTONEAREST), &monitor)) return;
        WINDOWINFO now{};
        now.cbSize = sizeof(WINDOWINFO);
        GetWindowInfo(windowHandle, &now);
        windowedClient = now.rcClient;
        SetWindowLongPtrW(windowHandle, GWL_STYLE, static_cast<LONG_PTR>(WS_POPUP | WS_VISIBLE));
        const RECT& screen = monitor.rcMonitor;
        SetWindowPos(windowHandle, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                     screen.bottom - screen.top, SWP_FRAMECHANGED);
    } else {
        SetWindowLongPtrW(windowHandle, GWL_STYLE, static_cast<LONG_PTR>(windowStyle | WS_VISIBLE));
        RECT outer = windowedClient;
        AdjustWindowRectEx(&outer, windowStyle, FALSE, 0);
        SetWindowPos(windowHandle, nullptr, outer.left, outer.top, outer.right - outer.left,
                     outer.bottom - outer.top, SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    fullScreen = !fullScreen;
}
