// GetAsyncKeyState: in headless mode the keys a test or script holds down; the window mode's real keyboard
// and mouse state is not read here yet and reports every key as up.
#include <compat/testing.h>
#include <windows.h>

#include <bitset>

#include "reset_hooks.h"

namespace compat {
namespace {
std::bitset<256> scriptedKeysDown;
}

namespace detail {
void resetKeys() { scriptedKeysDown.reset(); }
}  // namespace detail

namespace testing {
void setKeyDown(int virtualKey, bool down) {
    if (virtualKey >= 0 && virtualKey < 256) scriptedKeysDown[static_cast<std::size_t>(virtualKey)] = down;
}
}  // namespace testing
}  // namespace compat

SHORT WINAPI GetAsyncKeyState(int vKey) {
    using namespace compat;
    if (hostMode() != HostMode::Headless || vKey < 0 || vKey >= 256) return 0;
    return scriptedKeysDown[static_cast<std::size_t>(vKey)] ? static_cast<SHORT>(0x8000) : SHORT{0};
}
