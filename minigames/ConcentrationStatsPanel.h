#pragma once
// The Concentration board's results card: the title and four labelled
// figures (goal time, time taken, hints earned, hints in the bank). The
// puzzle owns it, writes the time taken and the hints earned, and starts it
// when the player has read the rebus.
#include "gamekit/ResultsCard.h"

#include <array>

class ConcentrationStatsPanel : public ResultsCard {
public:
    // Reads the labels from messagestrings.xml, "statistics" / "concentration".
    ConcentrationStatsPanel();

    void CreateGraphics();
    // Hidden again, with the figures the game writes back at their start.
    void Reset() override;

    void SetTimeTaken(const str& text) { timeTaken_ = text; }
    const str& GetTimeTaken() const { return timeTaken_; }
    void SetHintsEarned(int hints) { hintsEarned_ = hints; }
    int GetHintsEarned() const { return hintsEarned_; }

    str GetTitle() const override { return title_; }
    // The four rows as the card shows them now.
    std::vector<Row> GetRows() const override;

private:
    str timeTaken_ = "0:00";
    int hintsEarned_ = 0;
    std::array<str, 4> labels_;
    str title_;
};
