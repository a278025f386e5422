// GetAsyncKeyState: the high bit while the backend has the key or button down; the low bit, a press since
// the last call, from the presses the backend noted, so a press shorter than a frame is not lost.
#include "input_keys.h"

#include <windows.h>

#include <cstddef>

#include "backend.h"
#include "state_reset.h"

namespace compat::detail {
namespace {
detail::Resettable<std::array<bool, 256>> pressedKeys;  // since the key's last GetAsyncKeyState
// Kept through resets: set when the backend is chosen. The game polls every key each pass.
const std::array<bool, 256>* heldKeys = nullptr;

// Out of line, so that reading the table saves no registers.
[[gnu::noinline]] bool askBackend(int virtualKey) {
    return backend().keyDown(virtualKey);
}
}  // namespace

void notePressed(int virtualKey) {
    if (virtualKey >= 0 && virtualKey < 256) (*pressedKeys)[static_cast<std::size_t>(virtualKey)] = true;
}

void readHeldKeysFrom(const std::array<bool, 256>* table) {
    heldKeys = table;
}
}  // namespace compat::detail

SHORT WINAPI GetAsyncKeyState(int vKey) {
    using namespace compat::detail;
    constexpr SHORT downNow = static_cast<SHORT>(0x8000);
    constexpr SHORT pressedSinceLastCall = 0x0001;
    if (vKey < 0 || vKey > 255) return 0;
    const auto index = static_cast<std::size_t>(vKey);
    const bool down = heldKeys ? (*heldKeys)[index] : askBackend(vKey);
    bool& pressed = (*pressedKeys)[index];
    const SHORT bits = static_cast<SHORT>((down ? downNow : 0) | (pressed ? pressedSinceLastCall : 0));
    pressed = false;
    return bits;
}
