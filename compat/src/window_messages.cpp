// The message queue and the window procedure's default; the backend fills the queue from the machine.
#include "window_messages.h"

#include <compat/testing.h>
#include <mmsystem.h>

#include <algorithm>
#include <deque>

#include "backend.h"
#include "state_reset.h"
#include "window_handle.h"

namespace compat::detail {
namespace {

// Messages stand in the order they were posted, and PeekMessageW searches from the front, so the
// oldest match comes out first.
Resettable<std::deque<MSG>> queue;
// The quit request is a flag beside the queue, so dropMessagesOf can't remove it, and posting it
// twice still yields one WM_QUIT, with the later code.
Resettable<bool> quitPending{false};
Resettable<int> quitCode{0};

// A null window accepts messages for every window, and 0, 0 accepts every number; otherwise both
// filter ends are included. With a window given, messages whose hwnd is null are passed over.
bool matches(const MSG& message, HWND window, UINT filterMin, UINT filterMax) {
    if (window && message.hwnd != window) return false;
    if (filterMin == 0 && filterMax == 0) return true;
    return message.message >= filterMin && message.message <= filterMax;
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
    queue->push_back(entry);
}

void dropMessagesOf(HWND window) {
    std::erase_if(*queue, [window](const MSG& message) { return message.hwnd == window; });
}

LRESULT sendToWindow(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = windowFromHandle(handle);
    return window && window->procedure ? window->procedure(handle, message, wParam, lParam) : 0;
}

void destroyWindow(HWND handle) {
    Window* window = windowFromHandle(handle);
    if (!window) return;
    backend().hideWindow(*window);
    window->visible = false;
    // The procedure must hear WM_DESTROY before markDestroyed, because sendToWindow looks the
    // handle up again. The queue is cleared last, so whatever the procedure posts to this window
    // while handling WM_DESTROY goes too.
    sendToWindow(handle, WM_DESTROY, 0, 0);
    markDestroyed(*window);
    dropMessagesOf(handle);
}

}  // namespace compat::detail

namespace compat::testing {
void pressWindowKey(int virtualKey, bool alt) {
    if (detail::Window* window = detail::newestWindow()) {
        // Bit 29 of lParam is the context code, which Windows sets when Alt is held during the key
        // press.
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
    // A pending quit counts as one message although it isn't in the queue.
    return detail::queue->size() + (*detail::quitPending ? 1 : 0);
}
}  // namespace compat::testing

BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    using namespace compat::detail;
    if (!lpMsg) return FALSE;
    // Pumping first lets input that has just arrived be found by this same call.
    backend().pumpEvents();
    auto found = std::find_if(queue->begin(), queue->end(), [&](const MSG& message) {
        return matches(message, hWnd, wMsgFilterMin, wMsgFilterMax);
    });
    if (found != queue->end()) {
        *lpMsg = *found;
        // Without PM_REMOVE the message stays, and the next matching peek returns it again.
        if (wRemoveMsg & PM_REMOVE) queue->erase(found);
        return TRUE;
    }
    // The quit message comes once the queue holds nothing else.
    if (*quitPending && matches(MSG{nullptr, WM_QUIT, 0, 0, 0, {}}, hWnd, wMsgFilterMin, wMsgFilterMax)) {
        *lpMsg = MSG{};
        lpMsg->message = WM_QUIT;
        lpMsg->wParam = static_cast<WPARAM>(*quitCode);
        lpMsg->time = timeGetTime();
        if (wRemoveMsg & PM_REMOVE) *quitPending = false;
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
    *compat::detail::quitPending = true;
    *compat::detail::quitCode = nExitCode;
}

LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM, LPARAM) {
    // Closing is the default answer to WM_CLOSE: destroyWindow calls the window's procedure again
    // with WM_DESTROY before this call returns.
    if (Msg == WM_CLOSE) compat::detail::destroyWindow(hWnd);
    return 0;
}
