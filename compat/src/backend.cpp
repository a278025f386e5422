#include "backend.h"

#include "backends/headless/headless_backend.h"
#include "backends/window/window_backend.h"
#include "input_keys.h"
#ifdef __EMSCRIPTEN__
#include "backends/browser/browser_backend.h"
#endif

namespace compat {
namespace {
// Kept through resets: chosen once, before start-up; a test chooses again before its reset.
detail::Backend* chosen = nullptr;

// The player's machine: a desktop, or a page in a browser.
detail::Backend& playersBackend() {
#ifdef __EMSCRIPTEN__
    return detail::browserBackend();
#else
    return detail::windowBackend();
#endif
}
}  // namespace

void setHostMode(HostMode mode) {
    if (mode == HostMode::Headless) {
        chosen = &detail::headlessBackend();
    } else {
        chosen = &playersBackend();
    }
    detail::readHeldKeysFrom(chosen->heldKeyTable());
}

namespace detail {
Backend& backend() {
    return chosen ? *chosen : playersBackend();
}
}  // namespace detail
}  // namespace compat
