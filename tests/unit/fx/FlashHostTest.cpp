/*
 * Checks the playing state of TFlashHost, which runs a described movie against the clock. The
 * constructor reads the description, Start begins the movie with its flags, and the state then
 * follows from the time passed. Hosts that show something are also on a list shared by all hosts,
 * which IsAnyShowing and DrawPlaying use. Time moves through SystemTime::Advance, so the tests
 * reach exact moments without waiting.
 */
#include "framework/fx/FlashHost.h"

#include "framework/core/Clock.h"
#include "framework/core/DataPaths.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>

namespace {
class FlashHostTest : public ::testing::Test {
protected:
    // The virtual clock must be on before a host starts, or the exact times expected below would
    // depend on real time.
    void SetUp() override {
        DataPaths::SetDataRoots({std::filesystem::path(UMBRAVALE_TEST_FIXTURES_DIR) / "fx"});
        SystemTime::UseVirtualClock();
    }
};
}  // namespace

TEST_F(FlashHostTest, PlaysForTheDescribedDurationThenHoldsItsLastFrame) {
    testing::internal::CaptureStderr();   // the fixture's picture is not there
    TFlashHost host("Movies/timed.swf");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(host.IsPlaying());
    host.Start(false, false, false);
    SystemTime::Advance(600);
    EXPECT_TRUE(host.IsPlaying());
    EXPECT_EQ(host.GetTime(), 600u);
    EXPECT_TRUE(TFlashHost::IsAnyShowing());
    // 600 + 400 reaches the duration of 1000 exactly, and at that moment the movie no longer
    // counts as playing.
    SystemTime::Advance(400);
    EXPECT_FALSE(host.IsPlaying());
    EXPECT_EQ(host.GetTime(), 1000u);
    EXPECT_TRUE(host.IsShowing()) << "the last frame stays until Stop";
    host.Stop();
    EXPECT_FALSE(host.IsShowing());
    EXPECT_FALSE(TFlashHost::IsAnyShowing());
}

TEST_F(FlashHostTest, StartFlagsLoopAndHideAtEnd) {
    testing::internal::CaptureStderr();
    TFlashHost looping("Movies/timed.swf");
    TFlashHost hiding("Movies/timed.swf");
    testing::internal::GetCapturedStderr();
    looping.Start(true, false, false);
    hiding.Start(false, true, false);
    // 2300 is two full rounds of 1000 and 300 into the third for the looping host, and past the
    // end for the other.
    SystemTime::Advance(2300);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_EQ(looping.GetTime(), 300u);
    EXPECT_FALSE(hiding.IsShowing());
    TFlashHost::DrawPlaying();
}

TEST_F(FlashHostTest, DestroyedHostLeavesTheDrawList) {
    testing::internal::CaptureStderr();
    {
        TFlashHost host("Movies/timed.swf");
        host.Start(false, false, false);
    }
    // The host was destroyed while showing, without a Stop, so its destructor has to take it off
    // the shared list. Otherwise DrawPlaying would use a dead object.
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(TFlashHost::IsAnyShowing());
    TFlashHost::DrawPlaying();
}

TEST_F(FlashHostTest, UnreadableMovieEndsAtOnce) {
    testing::internal::CaptureStderr();
    TFlashHost host("Movies/absent.swf");
    const std::string messages = testing::internal::GetCapturedStderr();
    // The constructor already reports the fault, and it names the description file, not the .swf
    // it was given.
    EXPECT_NE(messages.find("absent.xml"), std::string::npos);
    host.Start(false, false, false);
    EXPECT_FALSE(host.IsPlaying());
    // Stop must also be accepted on a host that never got to play.
    host.Stop();
}
