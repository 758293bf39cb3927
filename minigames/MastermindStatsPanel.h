#pragma once
// Mastermind's results card: the title and three labelled figures (attempts,
// hint bonus, hints left). The puzzle owns it, writes the attempts and the
// hint bonus, starts it when the code is broken and draws it inside its own
// Draw.
#include "gamekit/ResultsCard.h"

class MastermindStatsPanel : public ResultsCard {
public:
    // From this many attempts on, the card shows the "all" text instead.
    static constexpr int kAllAttempts = 9;

    // Reads the labels from messagestrings.xml.
    MastermindStatsPanel();

    void CreateGraphics();
    // Hidden again, with its figures back to 0.
    void Reset() override;

    str GetTitle() const override { return congratulation_; }
    // The three rows as the card shows them now.
    std::vector<Row> GetRows() const override;

    int hintBonus = 0;
    int attempts = 0;

private:
    str attemptsLabel_, hintBonusLabel_, hintsLeftLabel_, allText_, congratulation_;
};
