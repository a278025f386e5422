// The message queue, the window procedure's default and the translation of SDL's window events.
#include "window_messages.h"

#include <SDL.h>
#include <compat/testing.h>
#include <mmsystem.h>

#include <algorithm>
#include <deque>

#include "input_keys.h"
#include "input_pointer.h"
#include "reset_hooks.h"
#include "window_handle.h"

namespace compat::detail {
namespace {

std::deque<MSG> queue;
bool quitPending = false;
int quitCode = 0;

bool matches(const MSG& message, HWND window, UINT filterMin, UINT filterMax) {
    if (window && message.hwnd != window) return false;
    if (filterMin == 0 && filterMax == 0) return true;
    return message.message >= filterMin && message.message <= filterMax;
}

void translateWindowEvent(const SDL_WindowEvent& event) {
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

// Everything SDL has waiting; the window events and a quit become messages, motion moves the pointer, key
// and button presses are noted for GetAsyncKeyState's low bit, the rest only keeps SDL's key and button
// states current.
void pumpSdlEvents() {
    if (hostMode() != HostMode::Window || !SDL_WasInit(SDL_INIT_VIDEO)) return;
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

}  // namespace

void postToQueue(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG entry{};
    entry.hwnd = window;
    entry.message = message;
    entry.wParam = wParam;
    entry.lParam = lParam;
    entry.time = timeGetTime();
    GetCursorPos(&entry.pt);
    queue.push_back(entry);
}

void dropMessagesOf(HWND window) {
    std::erase_if(queue, [window](const MSG& message) { return message.hwnd == window; });
}

LRESULT sendToWindow(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = windowFromHandle(handle);
    return window && window->procedure ? window->procedure(handle, message, wParam, lParam) : 0;
}

void destroyWindow(HWND handle) {
    Window* window = windowFromHandle(handle);
    if (!window) return;
    if (window->sdl) SDL_HideWindow(window->sdl);
    window->visible = false;
    sendToWindow(handle, WM_DESTROY, 0, 0);
    markDestroyed(*window);
    dropMessagesOf(handle);
}

void resetMessageQueue() {
    queue.clear();
    quitPending = false;
    quitCode = 0;
}

}  // namespace compat::detail

namespace compat::testing {
void pressWindowKey(int virtualKey, bool alt) {
    if (detail::Window* window = detail::newestWindow()) {
        detail::postToQueue(detail::handleOf(window), alt ? WM_SYSKEYDOWN : WM_KEYDOWN,
                            static_cast<WPARAM>(virtualKey), alt ? (LPARAM{1} << 29) : 0);
    }
}
void closeWindow() {
    if (detail::Window* window = detail::newestWindow()) {
        detail::postToQueue(detail::handleOf(window), WM_CLOSE, 0, 0);
    }
}
std::size_t queuedMessages() {
    return detail::queue.size() + (detail::quitPending ? 1 : 0);
}
}  // namespace compat::testing

BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    using namespace compat::detail;
    if (!lpMsg) return FALSE;
    pumpSdlEvents();
    auto found = std::find_if(queue.begin(), queue.end(), [&](const MSG& message) {
        return matches(message, hWnd, wMsgFilterMin, wMsgFilterMax);
    });
    if (found != queue.end()) {
        *lpMsg = *found;
        if (wRemoveMsg & PM_REMOVE) queue.erase(found);
        return TRUE;
    }
    // The quit message comes once the queue holds nothing else.
    if (quitPending && matches(MSG{nullptr, WM_QUIT, 0, 0, 0, {}}, hWnd, wMsgFilterMin, wMsgFilterMax)) {
        *lpMsg = MSG{};
        lpMsg->message = WM_QUIT;
        lpMsg->wParam = static_cast<WPARAM>(quitCode);
        lpMsg->time = timeGetTime();
        if (wRemoveMsg & PM_REMOVE) quitPending = false;
        return TRUE;
    }
    return FALSE;
}

// No character messages: the game polls its keys.
BOOL WINAPI TranslateMessage(const MSG*) {
    return FALSE;
}

LRESULT WINAPI DispatchMessageW(const MSG* lpMsg) {
    if (!lpMsg) return 0;
    return compat::detail::sendToWindow(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (hWnd && !compat::detail::windowFromHandle(hWnd)) return FALSE;
    compat::detail::postToQueue(hWnd, Msg, wParam, lParam);
    return TRUE;
}

VOID WINAPI PostQuitMessage(int nExitCode) {
    compat::detail::quitPending = true;
    compat::detail::quitCode = nExitCode;
}

LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM, LPARAM) {
    if (Msg == WM_CLOSE) compat::detail::destroyWindow(hWnd);
    return 0;
}
