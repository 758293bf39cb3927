#pragma once
// A hidden-object scene's results card: the title and eight labelled figures
// (goal time, time taken, time bonus or penalty, level score, quick bonus,
// total score, hints used, hints left), placed by the scene's window style.
// The scene owns it, writes its time taken and starts it when the level is
// won.
#include "gamekit/ResultsCard.h"

class TWindowStyle;

class LevelStatsPanel : public ResultsCard {
public:
    // Reads the goal time from the current game-flow entry's level file.
    LevelStatsPanel();
    // Reads the goal time from the given level file (0 when it has none).
    explicit LevelStatsPanel(const str& levelFile);

    void CreateGraphics(const TWindowStyle& style);

    str GetTitle() const override;
    // The eight rows as the card shows them now.
    std::vector<Row> GetRows() const override;

    int timeTaken = 0;  // milliseconds
    int GetGoalTime() const { return goalTime_; }

private:
    int goalTime_ = 0;
};
