// The game's windows as SDL windows. Their client area gets the size asked for: on X11 the window manager
// draws its frame outside.
#include <SDL.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "backends/window/window_backend.h"
#include "icon_handle.h"
#include "state_reset.h"
#include "wide_text.h"
#include "window_handle.h"

namespace compat::detail {
namespace {

// SDL's video started before the first window (for the work area) and kept for that window: starting it a
// second time would connect to the display server and read the input method's tables again.
// Reset by keptVideoReset.
bool videoKeptForWindow = false;
ResetHook keptVideoReset{ResetRound::Held, [] {
                             if (std::exchange(videoKeptForWindow, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
                         }};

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
    if (!displayNamed()) {
        explainMissingDisplay();
        return false;
    }
    // The video kept for this window is its own now.
    if (!std::exchange(videoKeptForWindow, false) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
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

bool keepVideoForWindow() {
    if (videoKeptForWindow) return true;
    videoKeptForWindow = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return videoKeptForWindow;
}

bool displayNamed() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool named = std::getenv("DISPLAY") || wayland || std::getenv("SDL_VIDEODRIVER");
    // With only an X display named, SDL is kept to X11 from its first start: after a dead X server it
    // would try Wayland and print that library's complaints.
    if (named && !std::getenv("SDL_VIDEODRIVER") && !(wayland && *wayland))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return named;
}

// Until the window manager has framed a window its frame and place are unknown, and a window placed on the
// screen would be placed without its title bar. Without a window manager there is never a frame: a short
// wait.
void awaitFrame(const Window& window) {
    const Uint32 start = SDL_GetTicks();
    int top = 0;
    while (SDL_GetTicks() - start < 500) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window.sdl, &top, nullptr, nullptr, nullptr) == 0 && top > 0) return;
        SDL_Delay(10);
    }
}

bool WindowBackend::openWindow(Window& window, int x, int y, int width, int height) {
    if (!startVideo()) return false;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (window.style & WS_THICKFRAME) flags |= SDL_WINDOW_RESIZABLE;
    window.sdl = SDL_CreateWindow(toUtf8(window.title.c_str()).c_str(), x, y, width, height, flags);
    if (!window.sdl) {
        std::fprintf(stderr, "The window cannot be created: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (IconObject* icon = iconFromHandle(window.largeIcon)) {
        if (SDL_Surface* surface = surfaceOf(icon->image)) {
            SDL_SetWindowIcon(window.sdl, surface);
            SDL_FreeSurface(surface);
        }
    }
    return true;
}

void WindowBackend::showWindow(Window& window, int command, bool first) {
    if (!window.sdl) return;
    SDL_ShowWindow(window.sdl);
    if (first) awaitFrame(window);
    if (command == SW_SHOWMAXIMIZED) SDL_MaximizeWindow(window.sdl);
    if (command == SW_SHOWMINIMIZED || command == SW_MINIMIZE) SDL_MinimizeWindow(window.sdl);
    SDL_RaiseWindow(window.sdl);
}

void WindowBackend::hideWindow(Window& window) {
    if (window.sdl) SDL_HideWindow(window.sdl);
}

}  // namespace compat::detail
