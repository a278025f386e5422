// Creating and showing the window. In window mode it is an SDL window whose client area gets the size asked
// for (on X11 the window manager draws its frame outside); in headless mode it has a client area of its own.
#include <SDL.h>
#include <compat/testing.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "icon_handle.h"
#include "reset_hooks.h"
#include "wide_text.h"
#include "window_class.h"
#include "window_handle.h"
#include "window_messages.h"

namespace compat {
namespace {

bool failCreation = false;
RECT screen{0, 0, 1024, 768};

// Names the display that was asked for and could not be had, or says that none was named.
void explainMissingDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string which = "(neither DISPLAY nor WAYLAND_DISPLAY is set)";
    if (wayland && *wayland)
        which = std::string("at WAYLAND_DISPLAY=") + wayland +
                (x11 && *x11 ? std::string(" or DISPLAY=") + x11 : "") + ": no display server answers there";
    else if (x11 && *x11)
        which = std::string("at DISPLAY=") + x11 + ": no X server answers there";
    std::fprintf(
        stderr,
        "There is no display to open the game window on %s. Start the game from a desktop session, or "
        "under a virtual X server:\n"
        "    xvfb-run -a ./kivarro\n",
        which.c_str());
}

// SDL falls back to a window nobody sees when there is no display; a player's window needs a real one,
// unless SDL_VIDEODRIVER asks for another on purpose.
bool startVideo() {
    // Without a display SDL would only add noise of its own before failing.
    if (!detail::displayNamed()) {
        explainMissingDisplay();
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // The one reason is ours: SDL's own words would say the same less clearly.
        explainMissingDisplay();
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        explainMissingDisplay();
        return false;
    }
    return true;
}

}  // namespace

namespace detail {
// A window manager frames a new window a moment after it is mapped; until then its frame and place are
// unknown, and a window placed on the screen would be placed without its title bar. Without a window
// manager there is never a frame: a short wait.
void awaitFrame(const Window& window) {
    const Uint32 start = SDL_GetTicks();
    int top = 0;
    while (SDL_GetTicks() - start < 500) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window.sdl, &top, nullptr, nullptr, nullptr) == 0 && top > 0) return;
        SDL_Delay(10);
    }
}
}  // namespace detail

namespace {

bool createSdlWindow(detail::Window& window, int x, int y, int width, int height) {
    if (!startVideo()) return false;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (window.style & WS_THICKFRAME) flags |= SDL_WINDOW_RESIZABLE;
    window.sdl = SDL_CreateWindow(detail::toUtf8(window.title.c_str()).c_str(), x, y, width, height, flags);
    if (!window.sdl) {
        std::fprintf(stderr, "The window cannot be created: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (detail::IconObject* icon = detail::iconFromHandle(window.largeIcon)) {
        if (SDL_Surface* surface = detail::surfaceOf(icon->image)) {
            SDL_SetWindowIcon(window.sdl, surface);
            SDL_FreeSurface(surface);
        }
    }
    return true;
}

}  // namespace

namespace detail {
bool displayNamed() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool named = std::getenv("DISPLAY") || wayland || std::getenv("SDL_VIDEODRIVER");
    // With only an X display named, SDL is kept to X11 from its first start: after a dead X server it
    // would try Wayland and print that library's complaints.
    if (named && !std::getenv("SDL_VIDEODRIVER") && !(wayland && *wayland))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return named;
}

RECT& headlessScreen() {
    return screen;
}

void resetWindowCreation() {
    failCreation = false;
    screen = RECT{0, 0, 1024, 768};
}
}  // namespace detail

namespace testing {
void failWindowCreation(bool fail) {
    failCreation = fail;
}

void setWindowFocus(bool focused) {
    if (detail::Window* window = detail::newestWindow()) window->headlessFocus = focused;
}

void setScreen(int width, int height) {
    screen = RECT{0, 0, width, height};
}

void setClientArea(int left, int top, int width, int height) {
    if (detail::Window* window = detail::newestWindow()) {
        window->headlessClient = RECT{left, top, left + width, top + height};
    }
}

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
}  // namespace testing
}  // namespace compat

HWND WINAPI CreateWindowExW(DWORD, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X, int Y,
                            int nWidth, int nHeight, HWND, HMENU, HINSTANCE, LPVOID) {
    using namespace compat;
    const detail::WindowClass* windowClass = detail::findWindowClass(lpClassName);
    if (!windowClass || failCreation || nWidth <= 0 || nHeight <= 0) return nullptr;

    detail::Window& window = detail::addWindow();
    window.className = windowClass->name;
    window.title = lpWindowName ? lpWindowName : L"";
    window.procedure = windowClass->procedure;
    window.style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
    window.largeIcon = windowClass->largeIcon;
    window.smallIcon = windowClass->smallIcon;
    window.headlessClient = RECT{X, Y, X + nWidth, Y + nHeight};
    const HWND handle = detail::handleOf(&window);

    if (hostMode() == HostMode::Window && !createSdlWindow(window, X, Y, nWidth, nHeight)) {
        detail::markDestroyed(window);
        return nullptr;
    }
    // A procedure that refuses creation gets no window.
    if (detail::sendToWindow(handle, WM_CREATE, 0, 0) == -1) {
        detail::destroyWindow(handle);
        return nullptr;
    }
    if (dwStyle & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
    return handle;
}

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
    using namespace compat;
    detail::Window* window = detail::windowFromHandle(hWnd);
    if (!window) return FALSE;
    const BOOL wasVisible = window->visible ? TRUE : FALSE;
    if (nCmdShow == SW_HIDE) {
        if (window->sdl) SDL_HideWindow(window->sdl);
        window->visible = false;
        return wasVisible;
    }
    if (window->sdl) {
        SDL_ShowWindow(window->sdl);
        if (!wasVisible) detail::awaitFrame(*window);
        if (nCmdShow == SW_SHOWMAXIMIZED) SDL_MaximizeWindow(window->sdl);
        if (nCmdShow == SW_SHOWMINIMIZED || nCmdShow == SW_MINIMIZE) SDL_MinimizeWindow(window->sdl);
        SDL_RaiseWindow(window->sdl);
    }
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
