#include "platform/WindowsGameOS.h"

#include "core/Game.h"

namespace {
// The window procedure receives no pointer to our objects.
Game* activeGame = nullptr;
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
    constexpr DWORD style = WS_OVERLAPPEDWINDOW;
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    windowHandle =
        CreateWindowExW(0, L"GameWindowClass", this->caption.c_str(), style, 0, 0, outer.right - outer.left,
                        outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);

    blankCursor = LoadCursorFromFileW(L"BlankCursor.cur");
    if (!blankCursor) game.writeToLog(L"\nBlankCursor.cur cannot be read; the pointer is hidden without it.");
    SetCursor(blankCursor);
    ShowCursor(TRUE);

    ShowWindow(windowHandle, showCommand);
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
