#include <compat/testing.h>

#include "reset_hooks.h"

namespace compat {
namespace {
HostMode currentMode = HostMode::Window;
}

void setHostMode(HostMode mode) {
    currentMode = mode;
}
HostMode hostMode() {
    return currentMode;
}

namespace testing {

void resetAll() {
    detail::resetMessageBoxes();
    // --- Window and input ---
    detail::resetKeys();
    detail::resetPointer();
    detail::resetCursor();
    detail::resetMessageQueue();
    detail::resetWindowCreation();
    detail::resetWindows();  // after anything drawing into them
    detail::resetWindowClasses();
    detail::resetIcons();
    // --- Game controllers ---
    detail::resetControllerSlots();
    detail::resetVirtualPads();
    // --- Time ---
    detail::resetTime();
    // --- Direct3D ---
    detail::resetDirect3D();
    // --- end of Direct3D ---
    // --- Sound ---
    detail::resetSound();
}

}  // namespace testing
}  // namespace compat
