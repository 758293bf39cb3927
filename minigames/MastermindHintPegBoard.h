#pragma once
// The feedback pins beside Mastermind's rows: for each scored guess, one
// gold pin per peg of the right colour in the right place, then one silver
// pin per peg of a right colour in the wrong place.
#include "framework/render/Texture.h"
#include "minigames/MastermindCode.h"

class HintPegBoard {
public:
    static constexpr int kRows = 10;
    enum EFeedback { kNone = 0, kRightPlace = 1, kWrongPlace = 2 };

    // Every row back to no pins.
    void Reset();
    // `signs`: the pins differ by shape as well as by brightness.
    void LoadPictures(bool signs);
    // Scores `guess` against `code` into `row` and returns the number of
    // pegs in the right place. Each peg of the code and of the guess counts
    // at most once, so repeated colours score no more than they can match.
    int Score(int row, const MastermindCode& guess, const MastermindCode& code);
    int GetFeedback(int row, int place) const { return feedback_[row][place]; }
    int GetExact() const { return exact_; }
    bool IsSolved() const { return exact_ == kMastermindPositions; }
    // Rows 1 to 9 (the top row is never played).
    void Draw();
    // The legend's two pins, beside its words.
    void DrawLegend();

private:
    int feedback_[kRows][kMastermindPositions] = {};
    int exact_ = 0;
    TTextureRef pins_[3];
};
