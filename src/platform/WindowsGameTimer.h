#pragma once

#include <cstdint>

#include "core/GameTimer.h"

// Paces the main loop on the multimedia timer's millisecond clock: endFrame sleeps out the frame budget.
// Durations are unsigned differences of clock readings, so the clock's wrap-around does not disturb them.
class WindowsGameTimer : public GameTimer {
public:
    // 33 frames per second, the finest timer period started.
    WindowsGameTimer();

    std::uint32_t getFrameCount() override { return frameCount; }
    std::uint32_t getTotalWorkMillis() override { return totalWorkMillis; }
    float getSpeedScale() override { return speedScale; }
    std::uint32_t getTotalFrameMillis() override { return totalLoopMillis; }
    std::int32_t averageWorkFps() override;
    std::int32_t averageActualFps() override;
    std::uint32_t averageSleepMillis() override;
    std::uint32_t minTimerPeriod() override;
    void restart() override;
    void endFrame() override;

    std::uint32_t loopMarkTime = 0;
    std::uint32_t workStartTime = 0;
    std::uint32_t workEndTime = 0;
    std::uint32_t lastLoopMillis = 0;
    std::uint32_t lastWorkMillis = 0;
    std::uint32_t totalLoopMillis = 0;
    std::uint32_t totalWorkMillis = 0;
    std::uint32_t lastWorkFps = 0;
    std::uint32_t lastSleepMillis = 0;
    std::uint32_t totalSleepMillis = 0;
    float speedScale = 1.0f;  // as after a frame within its budget, until the first frame says otherwise
    std::uint32_t frameCount = 0;

private:
    // timeGetTime, as the observers of the game have it.
    std::uint32_t now() const;
};
