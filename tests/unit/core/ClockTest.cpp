/*
 * Checks the stopwatch and the system time it reads, on a virtual clock that makes the numbers
 * exact. The switch to that clock holds for the whole process.
 */
#include "framework/core/Clock.h"

#include <gtest/gtest.h>

// On the virtual clock time moves only when the test advances it.
TEST(Clock, StopwatchCountsOnlyWhileRunning) {
    SystemTime::UseVirtualClock();
    ASSERT_TRUE(SystemTime::IsVirtual());
    TClock clock;
    SystemTime::Advance(100);
    EXPECT_EQ(clock.GetTime(), 100u);
    clock.Pause();
    SystemTime::Advance(50);
    EXPECT_EQ(clock.GetTime(), 100u);
    clock.Start();
    // A second Start on a running clock must not restart the count: 100 plus 20 gives 120.
    clock.Start();
    SystemTime::Advance(20);
    EXPECT_EQ(clock.GetTime(), 120u);
    clock.Reset();
    EXPECT_EQ(clock.GetTime(), 0u);
    SystemTime::Advance(5);
    EXPECT_EQ(clock.GetTime(), 5u);
    clock.Pause();
    // Reset clears the reading but keeps the paused state, so the next 5 ms are not counted.
    clock.Reset();
    SystemTime::Advance(5);
    EXPECT_EQ(clock.GetTime(), 0u);
    EXPECT_TRUE(clock.IsPaused());
}

TEST(Clock, SwitchingToTheVirtualClockKeepsTheReading) {
    const uint64_t before = SystemTime::NowMs();
    SystemTime::UseVirtualClock();
    EXPECT_GE(SystemTime::NowMs(), before);
    const uint64_t start = SystemTime::NowMs();
    SystemTime::Advance(16);
    EXPECT_EQ(SystemTime::NowMs(), start + 16);
}
