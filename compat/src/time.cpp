// The multimedia timer and Sleep: SDL's millisecond clock in window mode, a virtual clock in headless mode
// that only Sleep and the test move.
#include <SDL.h>
#include <compat/testing.h>
#include <mmsystem.h>
#include <windows.h>

#include "reset_hooks.h"

namespace compat {
namespace {

constexpr UINT minimumPeriod = 1;
constexpr UINT maximumPeriod = 1000000;

std::uint32_t virtualMillis = 0;
UINT lastPeriod = 0;

bool headless() {
    return hostMode() == HostMode::Headless;
}

}  // namespace

namespace detail {
void resetTime() {
    virtualMillis = 0;
    lastPeriod = 0;
}
}  // namespace detail

namespace testing {
void setClock(std::uint32_t millis) {
    virtualMillis = millis;
}
void advanceClock(std::uint32_t millis) {
    virtualMillis += millis;
}
std::uint32_t clockMillis() {
    return virtualMillis;
}
unsigned timerPeriod() {
    return lastPeriod;
}
}  // namespace testing
}  // namespace compat

MMRESULT WINAPI timeGetDevCaps(LPTIMECAPS ptc, UINT cbtc) {
    if (!ptc || cbtc < sizeof(TIMECAPS)) return TIMERR_NOCANDO;
    ptc->wPeriodMin = compat::minimumPeriod;
    ptc->wPeriodMax = compat::maximumPeriod;
    return TIMERR_NOERROR;
}

MMRESULT WINAPI timeBeginPeriod(UINT uPeriod) {
    if (uPeriod < compat::minimumPeriod || uPeriod > compat::maximumPeriod) return TIMERR_NOCANDO;
    compat::lastPeriod = uPeriod;
    return TIMERR_NOERROR;
}

DWORD WINAPI timeGetTime(void) {
    // SDL's tick count is 32 bits and wraps like the Windows clock.
    return compat::headless() ? compat::virtualMillis : static_cast<DWORD>(SDL_GetTicks());
}

VOID WINAPI Sleep(DWORD dwMilliseconds) {
    if (compat::headless()) {
        compat::virtualMillis += dwMilliseconds;
    } else {
        SDL_Delay(dwMilliseconds);
    }
}
