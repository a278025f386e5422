// The headless clock and input: time moves only when Sleep or the test moves it; keys, buttons and the
// pointer are where the test put them; only the tests' virtual pads count, so a pad on the desk never
// steers a test.
#include <SDL.h>
#include <compat/testing.h>

#include <array>
#include <cstdint>

#include "backends/headless/headless_backend.h"
#include "input_keys.h"
#include "state_reset.h"

namespace compat {
namespace {
detail::Resettable<std::uint32_t> virtualMillis{0u};
detail::Resettable<std::array<bool, 256>> scriptedKeys;
detail::Resettable<POINT> scriptedPointer{POINT{0, 0}};
}  // namespace

namespace detail {
DWORD HeadlessBackend::millis() {
    return *virtualMillis;
}
void HeadlessBackend::sleep(DWORD millis) {
    *virtualMillis += millis;
}
bool HeadlessBackend::keyDown(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256 && (*scriptedKeys)[static_cast<std::size_t>(virtualKey)];
}
const std::array<bool, 256>* HeadlessBackend::heldKeyTable() {
    return &*scriptedKeys;
}
POINT HeadlessBackend::pointer() {
    return *scriptedPointer;
}
bool HeadlessBackend::controllerCounts(int deviceIndex) {
    return SDL_JoystickIsVirtual(deviceIndex) == SDL_TRUE;
}
}  // namespace detail

namespace testing {
void setClock(std::uint32_t millis) {
    *virtualMillis = millis;
}
void advanceClock(std::uint32_t millis) {
    *virtualMillis += millis;
}
std::uint32_t clockMillis() {
    return *virtualMillis;
}
void setKeyDown(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey >= 256) return;
    bool& held = (*scriptedKeys)[static_cast<std::size_t>(virtualKey)];
    if (down && !held) detail::notePressed(virtualKey);
    held = down;
}
void setPointer(int x, int y) {
    *scriptedPointer = POINT{x, y};
}
}  // namespace testing
}  // namespace compat
