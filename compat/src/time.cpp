// The multimedia timer and Sleep, on the backend's clock: SDL's in a window, a virtual one headless.
#include <compat/testing.h>
#include <mmsystem.h>
#include <windows.h>

#include "backend.h"
#include "state_reset.h"

namespace compat {
namespace {

constexpr UINT minimumPeriod = 1;
constexpr UINT maximumPeriod = 1000000;

detail::Resettable<UINT> lastPeriod{0u};

}  // namespace

namespace testing {
unsigned timerPeriod() {
    return *lastPeriod;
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
    *compat::lastPeriod = uPeriod;
    return TIMERR_NOERROR;
}

DWORD WINAPI timeGetTime(void) {
    return compat::detail::backend().millis();
}

VOID WINAPI Sleep(DWORD dwMilliseconds) {
    compat::detail::backend().sleep(dwMilliseconds);
}
