/*
 * Owns the window records and turns handles and SDL window ids back into them. A record is added
 * by addWindow, marked by markDestroyed when its window closes, and freed only by resetWindows.
 * The lookups skip marked records, so an old handle finds nothing.
 */
#include "window_handle.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace compat::detail {
namespace {
// Held by pointer so that a record's address, which is its HWND, stays the same as the vector
// grows.
std::vector<std::unique_ptr<Window>> windows;
}

Window* windowFromHandle(HWND handle) {
    for (auto& window : windows) {
        // Compares addresses without following the handle, so a stale or made-up one is harmless
        // here.
        if (handleOf(window.get()) == handle && !window->destroyed) return window.get();
    }
    return nullptr;
}

HWND handleOf(const Window* window) {
    return reinterpret_cast<HWND>(const_cast<Window*>(window));
}

Window* windowFromSdlId(Uint32 windowId) {
    for (auto& window : windows) {
        if (window->sdl && !window->destroyed && SDL_GetWindowID(window->sdl) == windowId)
            return window.get();
    }
    return nullptr;
}

Window* newestWindow() {
    auto live = std::find_if(windows.rbegin(), windows.rend(), [](auto& w) { return !w->destroyed; });
    return live == windows.rend() ? nullptr : live->get();
}

SDL_Window* sdlWindowFromHandle(HWND handle) {
    Window* window = windowFromHandle(handle);
    return window ? window->sdl : nullptr;
}

Window& addWindow() {
    return *windows.emplace_back(std::make_unique<Window>());
}

void markDestroyed(Window& window) {
    window.destroyed = true;
    window.visible = false;
    if (window.sdl) SDL_HideWindow(window.sdl);
}

void resetWindows() {
    for (auto& window : windows) {
        if (window->sdl) SDL_DestroyWindow(window->sdl);
    }
    windows.clear();
}

}  // namespace compat::detail
