// SDL's events as the message queue's messages: the window events and a quit become messages, motion moves
// the pointer, key and button presses are noted for GetAsyncKeyState's low bit, the rest only keeps SDL's
// key and button states current.
#include <SDL.h>
#include <windows.h>

#include "backends/window/window_backend.h"
#include "drawing/render_target.h"
#include "window_handle.h"
#include "window_messages.h"

namespace compat::detail {
namespace {

// Events after which a window may not show what was last presented: the next present shows all of it.
void repaintAfter(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            RenderTarget::repaintWindows();
            break;
        default:
            break;
    }
}

void translateWindowEvent(const SDL_WindowEvent& event) {
    repaintAfter(event);
    Window* window = windowFromSdlId(event.windowID);
    if (!window) return;
    const HWND handle = handleOf(window);
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            postToQueue(handle, WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            postToQueue(handle, WM_ACTIVATEAPP, TRUE, 0);
            postToQueue(handle, WM_ACTIVATE, WA_ACTIVE, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            postToQueue(handle, WM_ACTIVATE, WA_INACTIVE, 0);
            postToQueue(handle, WM_ACTIVATEAPP, FALSE, 0);
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            postToQueue(handle, WM_WINDOWPOSCHANGED, 0, 0);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            postToQueue(handle, WM_NCMOUSELEAVE, 0, 0);
            break;
        default:
            break;
    }
}

// Ctrl+C, SIGTERM or the session ending: the game window is closed as its close box would.
void translateQuit() {
    if (Window* window = newestWindow()) postToQueue(handleOf(window), WM_CLOSE, 0, 0);
}

// Only the keys the window procedure acts on become messages; the game polls the rest, and a message per
// key would back up a queue that is emptied one message a frame.
void translateKey(const SDL_KeyboardEvent& event) {
    Window* window = windowFromSdlId(event.windowID);
    if (!window || event.repeat) return;
    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    if (event.keysym.scancode == SDL_SCANCODE_F11) {
        postToQueue(handleOf(window), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, VK_F11, 0);
    } else if (alt && (event.keysym.scancode == SDL_SCANCODE_RETURN ||
                       event.keysym.scancode == SDL_SCANCODE_KP_ENTER)) {
        postToQueue(handleOf(window), WM_SYSKEYDOWN, VK_RETURN, LPARAM{1} << 29);  // bit 29: Alt is down
    }
}

void translateMotion(const SDL_MouseMotionEvent& event) {
    if (Window* window = windowFromSdlId(event.windowID)) notePointerMotion(window->sdl, event.x, event.y);
}

// Everything SDL has waiting; the window events and a quit become messages, motion moves the pointer, the
// rest only keeps SDL's key and button states current.
}  // namespace

void WindowBackend::pumpEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_WINDOWEVENT:
                translateWindowEvent(event.window);
                break;
            case SDL_QUIT:
                translateQuit();
                break;
            case SDL_KEYDOWN:
                if (!event.key.repeat) noteKeyPressed(event.key.keysym.scancode);
                translateKey(event.key);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (windowFromSdlId(event.button.windowID)) noteButtonPressed(event.button.button);
                break;
            case SDL_MOUSEMOTION:
                translateMotion(event.motion);
                break;
            default:
                break;
        }
    }
}

}  // namespace compat::detail
