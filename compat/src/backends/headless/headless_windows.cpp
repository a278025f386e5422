// Headless windows: each has a client area of its own on one virtual screen, without a frame, and the
// focus the test gives it.
#include <compat/testing.h>
#include <windows.h>

#include "backends/headless/headless_backend.h"
#include "state_reset.h"
#include "window_handle.h"

namespace compat {
namespace {
detail::Resettable<bool> failCreation{false};
// The one screen, which is also its usable area.
detail::Resettable<RECT> screen{RECT{0, 0, 1024, 768}};
}  // namespace

namespace detail {
bool HeadlessBackend::openWindow(Window& window, int x, int y, int width, int height) {
    window.headlessClient = RECT{x, y, x + width, y + height};
    return !*failCreation;
}
void HeadlessBackend::placeWindow(Window& window, const RECT& client, UINT) {
    window.headlessClient = client;
}
RECT HeadlessBackend::clientArea(const Window& window) {
    return window.headlessClient;
}
bool HeadlessBackend::hasFocus(const Window& window) {
    return window.headlessFocus;
}
Window* HeadlessBackend::focusedWindow() {
    Window* window = newestWindow();
    return window && window->headlessFocus ? window : nullptr;
}
bool HeadlessBackend::displayAreas(int display, RECT& bounds, RECT& usable) {
    if (display != 0) return false;
    bounds = usable = *screen;
    return true;
}
bool HeadlessBackend::workArea(RECT& usable) {
    usable = *screen;
    return true;
}
}  // namespace detail

namespace testing {
void failWindowCreation(bool fail) {
    *failCreation = fail;
}
void setScreen(int width, int height) {
    *screen = RECT{0, 0, width, height};
}
void setWindowFocus(bool focused) {
    if (detail::Window* window = detail::newestWindow()) window->headlessFocus = focused;
}
void setClientArea(int left, int top, int width, int height) {
    if (detail::Window* window = detail::newestWindow()) {
        window->headlessClient = RECT{left, top, left + width, top + height};
    }
}
}  // namespace testing
}  // namespace compat
