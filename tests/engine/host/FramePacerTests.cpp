#include "engine/host/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using engine::FramePacer;
using std::chrono::nanoseconds;

constexpr nanoseconds Period60 = 16'666'666ns;

TEST(FramePacer, SleepsTheRestOfTheFramePeriodAfterTheWork) {
    struct Case {
        int rate;
        nanoseconds work;
        nanoseconds sleep;
    };
    for (const Case& c : {Case{60, 5ms, Period60 - 5ms}, Case{30, 5ms, 33'333'333ns - 5ms}, Case{60, 0ms, Period60},
                          Case{60, 20ms, 0ns}, Case{0, 5ms, 0ns}, Case{-1, 5ms, 0ns}}) {
        FramePacer pacer;
        pacer.Start(1s);
        pacer.BeginFrame(1s);
        EXPECT_EQ(pacer.SleepTime(1s + c.work, c.rate), c.sleep) << c.rate << " fps, " << c.work.count() << " ns";
    }
}

TEST(FramePacer, KeepsTheAverageRateWhenSleepsWakeLate) {
    FramePacer pacer;
    nanoseconds now = 0ns;
    pacer.Start(now);
    for (int frame = 0; frame < 60; ++frame) {
        pacer.BeginFrame(now);
        now += 3ms;                               // the frame's work
        now += pacer.SleepTime(now, 60) + 200us;  // every sleep wakes a little late
    }
    // Lateness is made up frame by frame: only the last sleep's is left over.
    EXPECT_LT(now - 1s, 1ms);
    EXPECT_GE(now, 1s);
}

TEST(FramePacer, CatchesUpOnAShortOverrunAndGivesUpALongOne) {
    FramePacer pacer;
    pacer.Start(0ns);
    pacer.BeginFrame(0ns);
    EXPECT_EQ(pacer.SleepTime(20ms, 60), 0ns);  // overran by 3.3 ms
    pacer.BeginFrame(20ms);
    EXPECT_EQ(pacer.SleepTime(25ms, 60), 2 * Period60 - 25ms);  // the next frame is shorter to keep the schedule

    pacer.BeginFrame(2 * Period60);
    const nanoseconds late = 2 * Period60 + 100ms;  // a stall of several frames
    EXPECT_EQ(pacer.SleepTime(late, 60), 0ns);
    pacer.BeginFrame(late);
    EXPECT_EQ(pacer.SleepTime(late + 5ms, 60), Period60 - 5ms);  // a fresh schedule, no burst of short frames
}

TEST(FramePacer, MeasuresFrameTimeAndClampsAStallToATenthOfASecond) {
    FramePacer pacer;
    pacer.Start(0ns);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(16ms), 0.016f);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(16ms + 100ms), 0.1f);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(16ms + 100ms + 3s), FramePacer::MaxFrameSeconds);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(16ms + 100ms + 3s), 0.0f);
}

}  // namespace
