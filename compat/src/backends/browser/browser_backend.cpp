#include "backends/browser/browser_backend.h"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

#include "wide_text.h"
#include "window_handle.h"

// clang-format off
// The page covers the game (a phone held upright is asked to turn): as good as a hidden tab.
EM_JS(int, kivarroPageCovered, (), { return window.kivarroPageCovered ? 1 : 0; });
// clang-format on

namespace compat::detail {
namespace {
bool pageHidden() {
    EmscriptenVisibilityChangeEvent status{};
    return kivarroPageCovered() ||
           (emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.hidden);
}
}  // namespace

BrowserBackend& browserBackend() {
    // Kept through resets: it holds no state of its own.
    static BrowserBackend instance;
    return instance;
}

POINT BrowserBackend::pointer() {
    int x = 0, y = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetMouseState(&x, &y);
    return POINT{x, y};
}

// Not resizable: SDL would then size the canvas to the page; the page scales it instead.
bool BrowserBackend::openWindow(Window& window, int, int, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "The video system cannot start: %s\n", SDL_GetError());
        return false;
    }
    window.sdl =
        SDL_CreateWindow(toUtf8(window.title.c_str()).c_str(), 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (!window.sdl) {
        std::fprintf(stderr, "The window cannot be created: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

// No window manager frames the canvas: nothing to wait for, nothing to maximise or raise.
void BrowserBackend::showWindow(Window& window, int, bool) {
    if (window.sdl) SDL_ShowWindow(window.sdl);
}

RECT BrowserBackend::clientArea(const Window& window) {
    int width = 0, height = 0;
    if (window.sdl) SDL_GetWindowSize(window.sdl, &width, &height);
    return RECT{0, 0, width, height};
}

bool BrowserBackend::hasFocus(const Window& window) {
    return !pageHidden() && WindowBackend::hasFocus(window);
}

Window* BrowserBackend::focusedWindow() {
    return pageHidden() ? nullptr : WindowBackend::focusedWindow();
}

}  // namespace compat::detail
