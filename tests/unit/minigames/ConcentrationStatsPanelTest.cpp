/*
 * Runs the card of results shown after a Concentration game: its short zoom, its title and its
 * four rows. Labels come from messagestrings.xml, the time taken and hints earned from the caller,
 * and the total from the shared ScoreManager. The zoom is driven by Start and then by ticks in
 * milliseconds, and Reset returns the card to idle.
 */
#include "minigames/ConcentrationStatsPanel.h"

#include "tests/unit/support/ScratchDataFolder.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"

class ConcentrationStatsPanelTest : public ScratchDataFolder {
protected:
    // The messages are in place before a test body makes its panel.
    void SetUp() override {
        ScratchDataFolder::SetUp();
        Write("messagestrings.xml", R"(<statistics><concentration>
            <goaltime>Goal time</goaltime><timetaken>Time taken</timetaken><hintsearned>Hints earned</hintsearned>
            <totalhints>Total hints</totalhints><congrats>Board cleared!</congrats></concentration></statistics>)");
    }
};

TEST_F(ConcentrationStatsPanelTest, ZoomEndsOnOneTick) {
    ConcentrationStatsPanel panel;
    EXPECT_FALSE(panel.Tick(500)) << "an idle card does not tick";
    panel.Start();
    EXPECT_FALSE(panel.Tick(150));
    // 150 + 50 ms reaches the 0.2 s, and this tick alone returns true, so a caller can act on the
    // end of the zoom once.
    EXPECT_TRUE(panel.Tick(50)) << "0.2 s reached";
    EXPECT_FALSE(panel.IsZoomed()) << "the texts wait for a frame beyond 0.2 s";
    EXPECT_FALSE(panel.Tick(16));
    EXPECT_TRUE(panel.IsZoomed());
}

TEST_F(ConcentrationStatsPanelTest, RowsShowTheGameFiguresAndTheBank) {
    ConcentrationStatsPanel panel;
    EXPECT_EQ(panel.GetTitle(), "Board cleared!");
    // The bank of 14 is shown as it stands; the 3 hints earned are not added to it by the panel.
    ScoreManager::Instance()->SetHintCount(14);
    panel.SetTimeTaken("01:42");
    panel.SetHintsEarned(3);
    GameProgress* progress = GameProgress::Instance();
    for (bool timeless : {false, true}) {
        // Timeless play can only be flipped here, not set, so the current state is compared first.
        if (progress->IsTimeless() != timeless) progress->ToggleTimeless();
        const auto rows = panel.GetRows();
        EXPECT_EQ(rows[0].label, "Goal time");
        EXPECT_EQ(rows[0].value, timeless ? "N/A" : "03:00");
        EXPECT_EQ(rows[1].label, "Time taken");
        EXPECT_EQ(rows[1].value, "01:42");
        EXPECT_EQ(rows[2].label, "Hints earned");
        EXPECT_EQ(rows[2].value, "3");
        EXPECT_EQ(rows[3].label, "Total hints");
        EXPECT_EQ(rows[3].value, "14");
    }
    // Leaves timeless play off, the state in which the goal time reads 03:00, as the last test
    // expects.
    if (progress->IsTimeless()) progress->ToggleTimeless();
}

TEST_F(ConcentrationStatsPanelTest, ResetHidesAndClearsTheGameFigures) {
    ConcentrationStatsPanel panel;
    panel.Start();
    // One long tick passes the 0.2 s, so Reset has a finished zoom to undo.
    panel.Tick(300);
    panel.SetTimeTaken("02:00");
    panel.SetHintsEarned(2);
    panel.Reset();
    EXPECT_FALSE(panel.IsRunning());
    EXPECT_FALSE(panel.IsZoomed());
    EXPECT_EQ(panel.GetTimeTaken(), "0:00");
    EXPECT_EQ(panel.GetHintsEarned(), 0);
    panel.Start();
    EXPECT_TRUE(panel.Tick(200)) << "a reset card zooms again";
}

TEST_F(ConcentrationStatsPanelTest, MissingSectionLeavesLabelsEmpty) {
    // Replaces the file from SetUp before the panel is made. The labels go empty, but the goal
    // time does not come from this file and stays.
    Write("messagestrings.xml", "<statistics><messages/></statistics>");
    ConcentrationStatsPanel panel;
    EXPECT_EQ(panel.GetTitle(), "");
    EXPECT_EQ(panel.GetRows()[0].label, "");
    EXPECT_EQ(panel.GetRows()[0].value, "03:00");
}
