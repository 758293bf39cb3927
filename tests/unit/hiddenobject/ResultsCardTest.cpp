/*
 * Checks the card shown after a scene: how times are written, how it zooms in, and which rows it
 * lists. The rows combine the goal time from the level file, the card's own timeTaken and values
 * from the shared GameProgress, whose timeless mode decides what is shown.
 */
#include "hiddenobject/LevelStatsPanel.h"
#include "hiddenobject/LevelTimeText.h"
#include "framework/data/StringTable.h"
#include "framework/window/WindowStyle.h"
#include "progress/GameProgress.h"

#include <gtest/gtest.h>

#include <vector>

// The goal drops the fraction and the time taken goes up, so 95400 ms reads 01 : 35 and 01 : 36. A
// whole 5000 still moves on to 00 : 06, while the full minutes of 120000 stay. 119001 carries into
// the minute.
TEST(LevelTimeTextTest, TimeTakenIsRoundedUpToTheNextSecond) {
    const struct {
        int ms;
        const char* goal;
        const char* taken;
    } cases[] = {
        {95400, " 01 : 35", " 01 : 36"},  {5000, " 00 : 05", " 00 : 06"},
        {120000, " 02 : 00", " 02 : 00"}, {119001, " 01 : 59", " 02 : 00"},
        {60500, " 01 : 00", " 01 : 01"},  {599999, " 09 : 59", " 10 : 00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GoalTimeText(c.ms), c.goal) << c.ms;
        EXPECT_EQ(TakenTimeText(c.ms), c.taken) << c.ms;
    }
}

TEST(LevelStatsPanelTest, CardZoomsInOnceAndShowsTimesOrTheirAbsence) {
    TStringTable::GetInstance()->LoadStringTable("strings.xml");
    LevelStatsPanel card("Levels/Study/Level.xml");
    TWindowStyle style;
    card.CreateGraphics(style);
    // Longer than the whole zoom takes once started, so it is the missing Start that holds it
    // back.
    EXPECT_FALSE(card.Tick(300)) << "an idle card does not zoom";
    card.Start();
    std::vector<bool> ticks;
    for (int i = 0; i < 3; ++i) ticks.push_back(card.Tick(100));
    EXPECT_EQ(ticks, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(card.IsZoomed());

    card.timeTaken = 95400;
    GameProgress* progress = GameProgress::Instance();
    progress->SetTimeBonus(500);
    progress->SetPenalty(15);
    const struct {
        bool timeless;
        const char* goal;
        const char* taken;
        const char* thirdLabel;
        const char* thirdValue;
    } modes[] = {{false, " 02 : 00", " 01 : 36", "Time bonus", " 500"}, {true, " N/A", " N/A", "Penalty", " 15"}};
    for (const auto& mode : modes) {
        // The mode can only be toggled, so it is compared first; the last line of the test
        // restores it for others.
        if (progress->IsTimeless() != mode.timeless) progress->ToggleTimeless();
        const auto rows = card.GetRows();
        ASSERT_EQ(rows.size(), 8u);
        EXPECT_EQ(rows[0].value, mode.goal);
        EXPECT_EQ(rows[1].value, mode.taken);
        EXPECT_EQ(rows[2].label, str(mode.thirdLabel));
        EXPECT_EQ(rows[2].value, mode.thirdValue);
    }
    if (progress->IsTimeless()) progress->ToggleTimeless();
}

TEST(LevelStatsPanelTest, AMissingLevelFileGivesAGoalTimeOfZero) {
    LevelStatsPanel card("Levels/Missing/Level.xml");
    EXPECT_EQ(card.GetGoalTime(), 0);
}
