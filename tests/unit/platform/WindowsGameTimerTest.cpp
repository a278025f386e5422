/*
 * Checks the frame timer on a virtual clock, so that durations are exact and no test really waits.
 * Each frame moves the clock on by its work time and calls endFrame(), which measures the work,
 * sleeps for what is left of the budget and updates the totals. Tests that check durations call
 * restart() first, as it sets the point from which the first frame is measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/WindowsGameTimer.h"
#include "support/HeadlessFixture.h"

namespace {

using compat::testing::advanceClock;
using compat::testing::clockMillis;

class TimerTest : public HeadlessTest {
protected:
    // One frame whose work takes `work` ms on the virtual clock.
    void frame(WindowsGameTimer& timer, std::uint32_t work) {
        // The work has to pass before endFrame(), whose sleep then moves the same clock further.
        advanceClock(work);
        timer.endFrame();
    }
};

TEST_F(TimerTest, StartsAt33FramesWithTheFinestPeriod) {
    WindowsGameTimer timer;
    EXPECT_EQ(timer.targetFps, 33);
    // 1000 / 33 in whole milliseconds.
    EXPECT_EQ(timer.targetFrameMillis, 30);
    EXPECT_EQ(timer.timerResolution, 1u);
    EXPECT_EQ(compat::testing::timerPeriod(), 1u);
    EXPECT_EQ(timer.minTimerPeriod(), 1u);
}

struct WorkedFrame {
    std::uint32_t work;
    std::uint32_t sleep;
    std::uint32_t workFps;
    float speedScale;
};

class WorkedExample : public TimerTest, public ::testing::WithParamInterface<WorkedFrame> {};

TEST_P(WorkedExample, SleepsOutTheBudget) {
    const WorkedFrame expected = GetParam();
    WindowsGameTimer timer;
    timer.restart();
    const std::uint32_t start = clockMillis();
    frame(timer, expected.work);
    EXPECT_EQ(timer.lastWorkMillis, expected.work);
    EXPECT_EQ(timer.lastSleepMillis, expected.sleep);
    EXPECT_EQ(clockMillis() - start, expected.work + expected.sleep);  // the sleep really happened
    EXPECT_EQ(timer.lastWorkFps, expected.workFps);
    EXPECT_FLOAT_EQ(timer.getSpeedScale(), expected.speedScale);
}

// The sleep is 30 minus the work and never below 0, and the work rate is 1000 / work rounded down,
// with 1000 for no work at all. After 45 ms the rate is 22 and the scale 33 / 22 = 1.5; a frame
// within the budget keeps the scale at 1 and does not go below it.
INSTANTIATE_TEST_SUITE_P(At33Fps, WorkedExample,
                         ::testing::Values(WorkedFrame{12, 18, 83, 1.0f}, WorkedFrame{45, 0, 22, 1.5f},
                                           WorkedFrame{30, 0, 33, 1.0f}, WorkedFrame{0, 30, 1000, 1.0f}),
                         [](const auto& info) { return "Work" + std::to_string(info.param.work) + "ms"; });

TEST_F(TimerTest, TheNextLoopIncludesTheSleepAndTheTotalsAddUp) {
    WindowsGameTimer timer;
    timer.restart();
    frame(timer, 12);                      // sleeps 18
    EXPECT_EQ(timer.lastLoopMillis, 12u);  // the first frame measures from restart
    frame(timer, 5);                       // sleeps 25
    // A loop runs from the end of one frame's work to the end of the next, so the sleep of 18
    // counts here and the sleep of 25 does not count yet.
    EXPECT_EQ(timer.lastLoopMillis, 18u + 5u);
    EXPECT_EQ(timer.getFrameCount(), 2u);
    EXPECT_EQ(timer.getTotalWorkMillis(), 17u);
    EXPECT_EQ(timer.getTotalFrameMillis(), 12u + 23u);
    EXPECT_EQ(timer.averageSleepMillis(), (18u + 25u) / 2);
    // The average loop is cut to whole milliseconds first: 35 / 2 = 17, which gives 58, where 17.5
    // would give 57.
    EXPECT_EQ(timer.averageActualFps(), 1000 / ((12 + 23) / 2));
    EXPECT_EQ(timer.averageWorkFps(), static_cast<int>(1000.0 / 8.5f));
}

TEST_F(TimerTest, RestartClearsTheStatisticsAndMeasuresFromNow) {
    WindowsGameTimer timer;
    timer.restart();
    frame(timer, 40);
    frame(timer, 10);
    advanceClock(500);  // time passing before the restart is not counted
    timer.restart();
    EXPECT_EQ(timer.getFrameCount(), 0u);
    EXPECT_EQ(timer.getTotalWorkMillis(), 0u);
    EXPECT_EQ(timer.getTotalFrameMillis(), 0u);
    EXPECT_EQ(timer.averageSleepMillis(), 0u);
    frame(timer, 7);
    EXPECT_EQ(timer.lastWorkMillis, 7u);
    // Without the restart the loop would also hold the last sleep of 20 and the 500 idle
    // milliseconds.
    EXPECT_EQ(timer.lastLoopMillis, 7u);
}

TEST_F(TimerTest, AveragesBeforeTheFirstFrameAreZeroAndBelowAMillisecondAThousand) {
    WindowsGameTimer timer;
    timer.restart();
    EXPECT_EQ(timer.averageWorkFps(), 0);
    EXPECT_EQ(timer.averageActualFps(), 0);
    EXPECT_EQ(timer.averageSleepMillis(), 0u);

    timer.targetFrameMillis = 0;  // no sleeping, so a loop pass takes no time either
    frame(timer, 0);
    frame(timer, 1);
    frame(timer, 0);
    // An average that rounds down to 0 ms must not be divided by, and it is told apart from having
    // no frames, which gives 0.
    EXPECT_EQ(timer.averageWorkFps(), 1000);    // average work 1/3 ms
    EXPECT_EQ(timer.averageActualFps(), 1000);  // average loop 1/3 ms
}

TEST_F(TimerTest, TheBudgetFollowsTheTargetRate) {
    WindowsGameTimer timer;
    timer.restart();
    timer.targetFps = 100;
    // The sleep follows this field, so the test sets it together with the rate: 1000 / 100 = 10,
    // less 3 of work, leaves 7.
    timer.targetFrameMillis = 10;
    frame(timer, 3);
    EXPECT_EQ(timer.lastSleepMillis, 7u);
    timer.targetFps = 1;
    timer.targetFrameMillis = 1000;
    frame(timer, 3);
    EXPECT_EQ(timer.lastSleepMillis, 997u);
}

TEST_F(TimerTest, ClockWrapAroundDoesNotDisturbTheDurations) {
    compat::testing::setClock(0xFFFFFFF8u);
    WindowsGameTimer timer;
    timer.restart();
    // The clock goes from 2^32 - 8 to 4, and the unsigned difference is still 12.
    frame(timer, 12);  // the clock passes 2^32 during the work
    EXPECT_EQ(timer.lastWorkMillis, 12u);
    EXPECT_EQ(timer.lastLoopMillis, 12u);
    EXPECT_EQ(timer.lastSleepMillis, 18u);
    frame(timer, 45);
    EXPECT_EQ(timer.lastLoopMillis, 18u + 45u);
    EXPECT_FLOAT_EQ(timer.getSpeedScale(), 1.5f);
}

TEST_F(TimerTest, SpeedScaleStaysFiniteForFramesLongerThanASecond) {
    WindowsGameTimer timer;
    EXPECT_FLOAT_EQ(timer.getSpeedScale(), 1.0f);  // before the first frame
    timer.restart();
    frame(timer, 1500);
    // 1000 / 1500 rounds down to 0, so dividing the target rate by this value would give infinity.
    // The scale expected below comes from the milliseconds instead: 1500 * 33 / 1000 = 49.5.
    EXPECT_EQ(timer.lastWorkFps, 0u);
    EXPECT_TRUE(std::isfinite(timer.getSpeedScale()));
    EXPECT_FLOAT_EQ(timer.getSpeedScale(), 33.0f * 1.5f);  // the frame took 49.5 budgets of 1000/33 ms
}

}  // namespace
