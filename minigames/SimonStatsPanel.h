#pragma once
// Simon's results card: the title and three labelled figures (hints earned,
// rounds completed, total hints). Simon owns it, fills in the two figures it
// knows and starts it on a win.
#include "gamekit/ResultsCard.h"

class SimonStatsPanel : public ResultsCard {
public:
    // Reads the labels from messagestrings.xml.
    SimonStatsPanel();

    void CreateGraphics();
    // Hides the card and zeroes the figures the game set.
    void Reset() override;

    str GetTitle() const override { return congratulations_; }
    // The three rows as the card shows them now.
    std::vector<Row> GetRows() const override;

    int hintsEarned = 0;
    int roundsCompleted = 0;

private:
    str hintsEarnedLabel_, roundsCompletedLabel_, totalHintsLabel_, congratulations_;
};
