#pragma once

#include <cstdint>

class PassObservers;

// Frame pacing and statistics; all times are whole milliseconds.
class GameTimer {
public:
    virtual ~GameTimer() = default;

    virtual std::uint32_t getFrameCount() = 0;
    virtual std::uint32_t getTotalWorkMillis() = 0;
    virtual float getSpeedScale() = 0;
    virtual std::uint32_t getTotalFrameMillis() = 0;
    virtual std::int32_t averageWorkFps() = 0;
    virtual std::int32_t averageActualFps() = 0;
    virtual std::uint32_t averageSleepMillis() = 0;
    virtual std::uint32_t minTimerPeriod() = 0;
    virtual void restart() = 0;
    // Records the frame and sleeps for the rest of the frame budget.
    virtual void endFrame() = 0;

    // Changed together, always with targetFrameMillis = 1000 / targetFps and targetFps within 1..100.
    std::int32_t targetFps = 0;
    std::uint32_t timerResolution = 0;
    std::int32_t targetFrameMillis = 0;
    // Told of every clock reading; set by Game::watch.
    const PassObservers* observers = nullptr;
};
