/*
 * Paces the game loop by measuring each frame in whole milliseconds and sleeping off what is left
 * of the budget. restart sets the marks and clears the totals; endFrame then closes each frame,
 * adds to the totals the averages divide by frameCount, and opens the next. Timestamps come
 * through now, where an observer's value replaces the clock's.
 */
#include "platform/WindowsGameTimer.h"

#include <windows.h>
// After windows.h, as on Windows.
#include <mmsystem.h>

#include "core/PassObserver.h"

namespace {

std::uint32_t minimumPeriod() {
    TIMECAPS caps{};
    timeGetDevCaps(&caps, sizeof(caps));
    return caps.wPeriodMin;
}
}  // namespace

std::uint32_t WindowsGameTimer::now() const {
    const std::uint32_t reading = timeGetTime();
    return observers ? observers->clockRead(reading) : reading;
}

WindowsGameTimer::WindowsGameTimer() {
    targetFps = 33;
    timerResolution = minimumPeriod();
    timeBeginPeriod(timerResolution);
    // In whole milliseconds the budget is 30, from 1000 / 33.
    targetFrameMillis = 1000 / targetFps;
}

std::int32_t WindowsGameTimer::averageWorkFps() {
    if (frameCount == 0) return 0;
    const auto average = static_cast<float>(static_cast<double>(totalWorkMillis) / frameCount);
    // An average under 1 ms, such as 50 ms over 100 frames, would truncate to 0; it reports 1000.
    if (static_cast<std::int32_t>(average) == 0) return 1000;
    return static_cast<std::int32_t>(1000.0 / average);
}

std::int32_t WindowsGameTimer::averageActualFps() {
    if (frameCount == 0) return 0;
    const std::uint32_t average = totalLoopMillis / frameCount;
    return average == 0 ? 1000 : static_cast<std::int32_t>(1000 / average);
}

std::uint32_t WindowsGameTimer::averageSleepMillis() {
    return frameCount == 0 ? 0 : totalSleepMillis / frameCount;
}

std::uint32_t WindowsGameTimer::minTimerPeriod() {
    return minimumPeriod();
}

void WindowsGameTimer::restart() {
    loopMarkTime = now();
    workStartTime = now();
    frameCount = 0;
    totalLoopMillis = 0;
    totalWorkMillis = 0;
    totalSleepMillis = 0;
    lastWorkFps = 0;
}

void WindowsGameTimer::endFrame() {
    const std::uint32_t frameEnd = now();
    workEndTime = frameEnd;
    lastLoopMillis = frameEnd - loopMarkTime;
    const std::uint32_t mark = now();
    lastWorkMillis = workEndTime - workStartTime;
    totalLoopMillis += lastLoopMillis;
    totalWorkMillis += lastWorkMillis;
    // Marked before the sleep, so the next loop time includes it.
    loopMarkTime = mark;
    lastWorkFps = lastWorkMillis == 0 ? 1000 : 1000 / lastWorkMillis;

    // 10 ms of work sleeps 20; 40 ms sleeps none, has a rate of 1000 / 40 = 25 and gives a scale
    // of 33 / 25 = 1.32.
    if (static_cast<std::uint32_t>(targetFrameMillis) > lastWorkMillis) {
        const std::uint32_t sleep = static_cast<std::uint32_t>(targetFrameMillis) - lastWorkMillis;
        totalSleepMillis += sleep;
        lastSleepMillis = sleep;
        Sleep(sleep);
        speedScale = 1.0f;
    } else {
        lastSleepMillis = 0;
        // A frame of more than a second has a work rate of 0; the scale is then the budgets the work took,
        // which is what targetFps / lastWorkFps approximates for shorter frames.
        speedScale = lastWorkFps == 0
                         ? static_cast<float>(static_cast<double>(targetFps) * lastWorkMillis / 1000.0)
                         : static_cast<float>(static_cast<double>(targetFps) / lastWorkFps);
    }
    // Read after the sleep, so sleeping never counts as work.
    workStartTime = now();
    ++frameCount;
}
