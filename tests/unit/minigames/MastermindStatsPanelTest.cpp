/*
 * Runs the card of results for a Mastermind win: its zoom of 0.2 s, its title and its three rows.
 * The caller sets attempts and hint bonus directly on the panel, while the hints left come from
 * the shared ScoreManager. Start must come before ticks count, and Reset makes the card ready for
 * another run.
 */
#include "minigames/MastermindStatsPanel.h"

#include "tests/unit/support/ScratchDataFolder.h"
#include "progress/ScoreManager.h"

class MastermindStatsPanelTest : public ScratchDataFolder {
protected:
    void SetUp() override {
        ScratchDataFolder::SetUp();
        Write("messagestrings.xml", R"(<statistics><mastermind>
            <attempts>Attempts</attempts><hintbonus>Hint bonus</hintbonus><hintleft>Hints left</hintleft>
            <all>All nine</all><congrats>Code broken!</congrats></mastermind></statistics>)");
    }
};

TEST_F(MastermindStatsPanelTest, ZoomEndsOnOneTick) {
    MastermindStatsPanel panel;
    EXPECT_FALSE(panel.Tick(500)) << "an idle card does not tick";
    panel.Start();
    EXPECT_FALSE(panel.Tick(100));
    EXPECT_FALSE(panel.IsZoomed());
    // 100 + 100 ms reaches the limit, and only this tick returns true; the following one returns
    // false but brings the texts.
    EXPECT_TRUE(panel.Tick(100)) << "0.2 s reached";
    EXPECT_FALSE(panel.IsZoomed()) << "the texts wait for a frame beyond 0.2 s";
    EXPECT_FALSE(panel.Tick(16));
    EXPECT_TRUE(panel.IsZoomed());
    panel.Reset();
    EXPECT_FALSE(panel.IsRunning());
    panel.Start();
    // A single long tick still reports the end of the zoom, so a slow frame cannot skip it.
    EXPECT_TRUE(panel.Tick(1000)) << "a reset card zooms again";
}

TEST_F(MastermindStatsPanelTest, RowsShowAllFromNineAttempts) {
    MastermindStatsPanel panel;
    ScoreManager::Instance()->SetHintCount(12);
    EXPECT_EQ(panel.GetTitle(), "Code broken!");
    // Up to 8 the number itself is shown; from 9 on the text of the all element replaces it, so 12
    // reads the same as 9.
    const struct {
        int attempts;
        const char* shown;
    } cases[] = {{1, "1"}, {8, "8"}, {9, "All nine"}, {12, "All nine"}};
    for (const auto& c : cases) {
        panel.attempts = c.attempts;
        panel.hintBonus = 3;
        // Rows are fetched again in each round because they are built from the fields just set.
        const std::vector<MastermindStatsPanel::Row> rows = panel.GetRows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].label, "Attempts");
        EXPECT_EQ(rows[0].value, c.shown);
        EXPECT_EQ(rows[1].label, "Hint bonus");
        EXPECT_EQ(rows[1].value, "3");
        EXPECT_EQ(rows[2].label, "Hints left");
        EXPECT_EQ(rows[2].value, "12");
    }
    // The loop left 12 attempts and a bonus of 3, so the zeros below can only come from Reset.
    panel.Reset();
    EXPECT_EQ(panel.attempts, 0);
    EXPECT_EQ(panel.hintBonus, 0);
}
