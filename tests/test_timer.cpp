// The frame stopwatch and the 33 ms frame pacing, on a clock the test drives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/timer.h"

namespace {

// The time that timerNow reports during these tests. recordSleep advances it by each sleep, so
// time passes exactly as much as the code asks to sleep.
unsigned fakeNow = 0;
std::vector<unsigned> sleeps;

unsigned readFakeClock() { return fakeNow; }
void recordSleep(unsigned ms) {
    sleeps.push_back(ms);
    fakeNow += ms;
}

class FakeClock : public ::testing::Test {
protected:
    void SetUp() override {
        savedNow = timerNow;
        savedSleep = timerSleep;
        timerNow = readFakeClock;
        timerSleep = recordSleep;
        // The clock starts at 1000 rather than 0, so a reading relative to start can be told apart
        // from the raw clock.
        fakeNow = 1000;
        sleeps.clear();
    }
    void TearDown() override {
        timerNow = savedNow;
        timerSleep = savedSleep;
    }
    unsigned (*savedNow)() = nullptr;
    void (*savedSleep)(unsigned) = nullptr;
};

struct PaceCase {
    unsigned work;
    std::vector<unsigned> expectedSleeps;
};

class FramePacing : public FakeClock, public ::testing::WithParamInterface<PaceCase> {};

// paceFrame sleeps the difference up to 33 ms. For example, 10 ms of work leaves a sleep of 23. At
// 33 ms or more it makes no sleep call at all, rather than a call with zero.
TEST_P(FramePacing, SleepsOutTheRestOfThirtyThreeMilliseconds) {
    Timer fps;
    fps.start();
    fakeNow += GetParam().work;
    paceFrame(fps);
    EXPECT_EQ(sleeps, GetParam().expectedSleeps);
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePacing,
                         ::testing::Values(PaceCase{0, {33}}, PaceCase{10, {23}}, PaceCase{32, {1}},
                                           PaceCase{33, {}}, PaceCase{34, {}}, PaceCase{250, {}}),
                         [](const auto& info) { return "work_" + std::to_string(info.param.work) + "ms"; });

// A timer that was never started reads 0 however far the clock moves.
TEST_F(FakeClock, NewTimerReadsZeroAndIsStopped) {
    Timer t;
    EXPECT_EQ(t.startTicks, 0);
    EXPECT_EQ(t.pausedTicks, 0);
    EXPECT_FALSE(t.is_started());
    EXPECT_FALSE(t.is_paused());
    fakeNow += 50;
    EXPECT_EQ(t.get_ticks(), 0);
}

// A pause freezes the reading at 40 while 100 ms pass. After unpause, counting resumes from that
// reading, so 5 more ms give 45. Stop brings the reading back to 0.
TEST_F(FakeClock, RunsPausesResumesAndStops) {
    Timer t;
    t.start();
    fakeNow += 40;
    EXPECT_EQ(t.get_ticks(), 40);

    t.pause();
    EXPECT_TRUE(t.is_paused());
    fakeNow += 100;
    EXPECT_EQ(t.get_ticks(), 40);
    t.pause();  // already paused: keeps the reading
    EXPECT_EQ(t.get_ticks(), 40);

    t.unpause();
    EXPECT_FALSE(t.is_paused());
    EXPECT_EQ(t.pausedTicks, 0);
    fakeNow += 5;
    EXPECT_EQ(t.get_ticks(), 45);

    t.stop();
    EXPECT_FALSE(t.is_started());
    EXPECT_EQ(t.get_ticks(), 0);
}

// A pause before start is ignored, and an unpause while running changes nothing. A start while
// paused both clears the pause and counts from the new start, so 3 ms later it reads 3 and not 10.
TEST_F(FakeClock, PauseAndUnpauseNeedTheRightState) {
    Timer t;
    t.pause();  // not started
    EXPECT_FALSE(t.is_paused());
    t.start();
    fakeNow += 7;
    t.unpause();  // not paused: nothing moves
    EXPECT_EQ(t.get_ticks(), 7);
    t.pause();
    t.start();  // restarting clears the pause
    EXPECT_FALSE(t.is_paused());
    fakeNow += 3;
    EXPECT_EQ(t.get_ticks(), 3);
}

}  // namespace
