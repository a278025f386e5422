/*
 * Keeps the list of window records and finds them by handle or SDL window id. Records are added by
 * addWindow, flagged by markDestroyed and freed only in the reset; the lookups pass over flagged
 * ones, so a handle stops working before its memory goes.
 */
#include "window_handle.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "backend.h"
#include "state_reset.h"

namespace compat::detail {
namespace {
std::vector<std::unique_ptr<Window>> windows;  // Reset by windowsReset below.
// Records stay until the reset, so a handle of a destroyed window never points at freed memory; the SDL
// windows go with them.
ResetHook windowsReset{ResetRound::Windows, [] {
                           // The records hold plain SDL pointers, so the SDL windows must go
                           // before the list is cleared.
                           for (auto& window : windows) {
                               if (window->sdl) SDL_DestroyWindow(window->sdl);
                           }
                           windows.clear();
                       }};
}  // namespace

// Compares addresses and does not follow the handle, so null or a foreign value simply finds
// nothing.
Window* windowFromHandle(HWND handle) {
    for (auto& window : windows) {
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
    // Each record has its own allocation, so its address, which is the handle, stays the same when
    // the list grows.
    return *windows.emplace_back(std::make_unique<Window>());
}

void markDestroyed(Window& window) {
    window.destroyed = true;
    window.visible = false;
    backend().hideWindow(window);
}

}  // namespace compat::detail
