/*
 * Checks the arithmetic of ScoreManager and GameClock: caps, bonuses, the time limit and the
 * displayed text. Each clock is a local object, but ScoreManager and GameProgress are shared
 * instances whose values outlive a test. Timeless mode, held by GameProgress, changes the results
 * of both, so a test that turns it on must turn it off again.
 */
#include "progress/GameClock.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"

#include <gtest/gtest.h>

TEST(ScoreManager, SettingsAndHintBank) {
    ScoreManager* s = ScoreManager::Instance();
    s->LoadSettings();
    EXPECT_EQ(s->GetHintCount(), 1500);  // read from the file without the cap
    EXPECT_EQ(s->GetPenaltyTime(), 15000);
    EXPECT_EQ(s->GetBonusScore(), 100);
    EXPECT_EQ(s->GetBonusTimeLimitPercentage(), 50);

    // Only the upper end is limited here: 1000 becomes 999, while -3 is kept as it is.
    const std::pair<int, int> hintCases[] = {{1000, 999}, {999, 999}, {-3, -3}, {0, 0}};
    for (const auto& [set, stored] : hintCases) {
        s->SetHintCount(set);
        EXPECT_EQ(s->GetHintCount(), stored) << set;
    }
    s->SetHintCount(0);
    // Using a hint from an empty bank leaves it at 0 and does not go negative.
    s->UseHint();
    EXPECT_EQ(s->GetHintCount(), 0);

    s->SetScore(10);
    s->SnapshotScore();
    s->SetScore(40);
    // The snapshot keeps the 10 from before the score rose to 40; the bonus of 100 then gives 140.
    EXPECT_EQ(s->GetScoreSnapshot(), 10);
    s->AddBonusScore();
    EXPECT_EQ(s->GetScore(), 140);
}

TEST(ScoreManager, NoTimeSaveBonusInTimelessMode) {
    ScoreManager* s = ScoreManager::Instance();
    GameProgress* p = GameProgress::Instance();
    ASSERT_FALSE(p->IsTimeless());
    EXPECT_EQ(s->GetTimeSaveBonusScore(), 400);
    p->ToggleTimeless();
    EXPECT_EQ(s->GetTimeSaveBonusScore(), 0);
    p->ToggleTimeless();
}

TEST(GameClock, FormatsMinutesAndSeconds) {
    // 754000 ms is 754 s, or 12 x 60 + 34. Part seconds are dropped, so 59999 shows 00:59, and
    // minutes run past 99 without turning into hours.
    const std::pair<int, const char*> cases[] = {
        {754000, "12:34"}, {6000000, "100:00"}, {0, "00:00"}, {59999, "00:59"}, {60000, "01:00"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(GameClock::FormatTime(ms), text) << ms;
}

TEST(GameClock, CountsDownToTheLimit) {
    GameClock c;
    EXPECT_EQ(c.GetText(), "Start");
    c.SetLimit(60000);
    // Update returns whether the limit has been reached, and its second argument selects counting
    // down. After 59000 of 60000 ms, one second is left.
    EXPECT_FALSE(c.Update(59000, true));
    EXPECT_EQ(c.GetText(), "00:01");
    EXPECT_TRUE(c.Update(1000, true));
    EXPECT_EQ(c.GetText(), "00:00");
    // Running 500 ms past the limit must not show a negative time.
    EXPECT_TRUE(c.Update(500, true));
    EXPECT_EQ(c.GetText(), "00:00");
    EXPECT_EQ(c.GetShown(), 0);
}

TEST(GameClock, PauseStopsUpdatesButNotPenalties) {
    GameClock c;
    c.SetLimit(60000);
    c.Update(10000, true);
    c.Pause();
    // These 5000 ms are ignored while paused, so 60 - 10 = 50 seconds remain; AddTime still counts
    // and makes 10000 + 15000.
    c.Update(5000, true);
    EXPECT_EQ(c.GetElapsed(), 10000);
    EXPECT_EQ(c.GetText(), "00:50");
    c.AddTime(15000);
    EXPECT_EQ(c.GetElapsed(), 25000);
    c.Restart();
    EXPECT_FALSE(c.IsPaused());
    EXPECT_EQ(c.GetElapsed(), 0);
}

TEST(GameClock, CountsUpFromItsOffset) {
    GameClock c;
    c.SetLimit(0);
    // With a limit of 0 the clock is past it at once, so Update returns true, yet the text still
    // counts up.
    EXPECT_TRUE(c.Update(61000, false));
    EXPECT_EQ(c.GetText(), "01:01");
}

TEST(GameClock, TimelessModeShowsNoTime) {
    GameClock c;
    c.SetLimit(60000);
    c.Update(1000, true);
    // The mode only hides the text: the elapsed second is kept and shows again as 00:59.
    GameProgress::Instance()->ToggleTimeless();
    EXPECT_EQ(c.GetText(), "N/A");
    GameProgress::Instance()->ToggleTimeless();
    EXPECT_EQ(c.GetText(), "00:59");
}

// Scores and clocks saturate instead of overflowing.
TEST(ScoreManager, ScoreAndClockStayInRange) {
    ScoreManager* s = ScoreManager::Instance();
    s->SetScore(INT32_MAX);
    EXPECT_EQ(s->GetScore(), value_limits::kMaxScore);
    // The score is already at its cap, so the bonus has nothing left to add.
    s->AddBonusScore();
    EXPECT_EQ(s->GetScore(), value_limits::kMaxScore);
    s->SetLevelClock(INT32_MAX);
    EXPECT_EQ(s->GetLevelClock(), value_limits::kMaxClockMs);
    s->SetLevelClock(-4);
    EXPECT_EQ(s->GetLevelClock(), 0);
    s->SetScore(0);
}

TEST(GameClock, SaturatesBelowADay) {
    GameClock clock;
    clock.SetElapsed(INT32_MAX);
    EXPECT_EQ(clock.GetElapsed(), value_limits::kMaxClockMs);
    // The clock is already full here. Adding INT32_MAX to it directly would overflow a 32-bit int.
    clock.Update(16, false);
    clock.AddTime(INT32_MAX);
    EXPECT_EQ(clock.GetElapsed(), value_limits::kMaxClockMs);
}
