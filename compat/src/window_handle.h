// The game's windows behind their handles. An HWND is a pointer to one of these records; in window mode the
// record holds the SDL window, in headless mode a client area of its own on a virtual screen.
#pragma once

#include <SDL.h>
#include <windows.h>

#include <string>

namespace compat::detail {

struct Window {
    std::wstring className;
    std::wstring title;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    HICON largeIcon = nullptr;
    HICON smallIcon = nullptr;
    SDL_Window* sdl = nullptr;  // null in headless mode
    bool visible = false;
    bool destroyed = false;
    // Headless only: the client area in screen coordinates, and whether the window has the focus.
    RECT headlessClient{0, 0, 1024, 768};
    bool headlessFocus = true;
};

// The record of a live window of ours, or null for anything else (a destroyed window included).
Window* windowFromHandle(HWND handle);
HWND handleOf(const Window* window);
// The window that SDL reports an event for, or null.
Window* windowFromSdlId(Uint32 windowId);
// The most recently created window that still exists, or null.
Window* newestWindow();

// The SDL window of a handle made by CreateWindowExW; null for any other handle and in headless mode.
SDL_Window* sdlWindowFromHandle(HWND handle);

Window& addWindow();
// The window no longer exists: hidden, its messages dropped. Its SDL window is kept until reset, because the
// renderer made for it may still be used in the pass that closed it.
void markDestroyed(Window& window);

// The client area in screen coordinates, and the frame's width on each side (0 on all sides in headless mode,
// for a window without a caption, and until a window manager has framed the window).
RECT clientOnScreen(const Window& window);
RECT frameOf(const Window& window);

}  // namespace compat::detail
