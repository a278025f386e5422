#include "backend.h"

#include "backends/headless/headless_backend.h"
#include "backends/window/window_backend.h"

namespace compat {
namespace {
// Kept through resets: chosen once, before start-up; a test chooses again before its reset.
detail::Backend* chosen = nullptr;
}  // namespace

void setHostMode(HostMode mode) {
    if (mode == HostMode::Headless) {
        chosen = &detail::headlessBackend();
    } else {
        chosen = &detail::windowBackend();
    }
}

namespace detail {
Backend& backend() {
    return chosen ? *chosen : windowBackend();
}
}  // namespace detail
}  // namespace compat
