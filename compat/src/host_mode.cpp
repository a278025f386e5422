#include <compat/testing.h>

#include "reset_hooks.h"

namespace compat {
namespace {
HostMode currentMode = HostMode::Window;
}

void setHostMode(HostMode mode) { currentMode = mode; }
HostMode hostMode() { return currentMode; }

namespace testing {

void resetAll() {
    detail::resetMessageBoxes();
    detail::resetKeys();
}

}  // namespace testing
}  // namespace compat
