// Simon's results card: the zoom's one true tick, the figures it shows and
// their labels from messagestrings.xml.
#include "minigames/SimonStatsPanel.h"

#include "progress/ScoreManager.h"

#include "tests/unit/support/ScratchDataFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The mastermind section stands before Simon's, so a lookup that just took the first section would
// find the wrong texts.
const char* const kMessages = R"(<statistics>
  <mastermind><attempts>Attempts</attempts></mastermind>
  <simon>
    <hintsearned>Hints earned</hintsearned>
    <roundscompleted>Rounds completed</roundscompleted>
    <totalhints>Total hints</totalhints>
    <congratulations>Well remembered!</congratulations>
  </simon>
</statistics>)";

class SimonStatsPanelTest : public ScratchDataFolder {
protected:
    // The base class prepares the folder that Write puts the file in, so its SetUp has to run
    // first.
    void SetUp() override {
        ScratchDataFolder::SetUp();
        Write("messagestrings.xml", kMessages);
    }
};
}  // namespace

TEST_F(SimonStatsPanelTest, TheCardReachesFullSizeOnOneTickOnly) {
    // Tick adds up the milliseconds and returns true only on the call that reaches 200. In the
    // last case the sums are 0, 199 and 201, so the third call is the one.
    const struct {
        std::vector<float> ticks;
        std::vector<bool> results;
    } cases[] = {
        {{100, 100, 100}, {false, true, false}},  // exactly 0.2 s counts as full size
        {{150, 100}, {false, true}},
        {{1000, 16}, {true, false}},
        {{0, 199, 2}, {false, false, true}},
    };
    for (const auto& c : cases) {
        // Each case gets a new card, since one that has reached full size would not report it
        // again.
        SimonStatsPanel card;
        EXPECT_FALSE(card.Tick(500)) << "a card that was not started does not zoom";
        card.Start();
        std::vector<bool> results;
        for (float ms : c.ticks) results.push_back(card.Tick(ms));
        EXPECT_EQ(results, c.results);
    }
}

TEST_F(SimonStatsPanelTest, TextsAppearOnlyAfterTheZoom) {
    SimonStatsPanel card;
    card.Start();
    card.Tick(200);
    EXPECT_FALSE(card.IsZoomed()) << "at 0.2 s the card has just reached full size";
    // IsZoomed turns true one tick after Tick has reported full size, so the two never hold for
    // the first time together.
    card.Tick(16);
    EXPECT_TRUE(card.IsZoomed());
}

TEST_F(SimonStatsPanelTest, ShowsTheGamesFiguresAndTheHintBank) {
    SimonStatsPanel card;
    card.hintsEarned = 2;
    card.roundsCompleted = 9;
    // The bank lives in the score manager and not in the card, so the third row follows it.
    ScoreManager::Instance()->SetHintCount(14);
    const std::vector<SimonStatsPanel::Row> rows = card.GetRows();
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "Hints earned");
    EXPECT_EQ(rows[0].value, "2");
    EXPECT_EQ(rows[1].label, "Rounds completed");
    EXPECT_EQ(rows[1].value, "9");
    EXPECT_EQ(rows[2].label, "Total hints");
    EXPECT_EQ(rows[2].value, "14");
    EXPECT_EQ(card.GetTitle(), "Well remembered!");

    card.Start();
    card.Tick(300);
    card.Reset();
    EXPECT_FALSE(card.IsRunning());
    EXPECT_FALSE(card.IsZoomed());
    EXPECT_EQ(card.GetRows()[0].value, "0");
    EXPECT_EQ(card.GetRows()[1].value, "0");
    EXPECT_EQ(card.GetRows()[2].value, "14") << "the bank is not the card's to reset";
}

TEST_F(SimonStatsPanelTest, WithoutItsSectionTheLabelsAreEmptyAndTheFiguresStay) {
    // Replaces the file from SetUp. Another game's section is still there, and its texts must not
    // stand in for the missing ones.
    Write("messagestrings.xml", "<statistics><mastermind><attempts>Attempts</attempts></mastermind></statistics>");
    SimonStatsPanel card;
    card.roundsCompleted = 5;
    const std::vector<SimonStatsPanel::Row> rows = card.GetRows();
    for (const SimonStatsPanel::Row& row : rows) EXPECT_EQ(row.label, "");
    EXPECT_EQ(rows[1].value, "5");
    EXPECT_EQ(card.GetTitle(), "");
}
