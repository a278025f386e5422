// The thread's message queue, shared by the window calls.
#pragma once

#include <windows.h>

namespace compat::detail {

void postToQueue(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Messages still queued for a window that no longer exists are dropped, as Windows does.
void dropMessagesOf(HWND window);
// Sends a message straight to the window procedure, as SendMessage does.
LRESULT sendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Destroys the window: WM_DESTROY through its procedure while it still exists, then it is gone.
void destroyWindow(HWND window);

}  // namespace compat::detail
