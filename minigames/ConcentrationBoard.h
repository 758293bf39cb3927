#pragma once
// The rules of the Concentration board. Two cards are turned per move; a pair
// is taken off, a mismatch turns back, and the wildcard takes off the
// partner of the other card turned with it. A move is resolved one second
// after its second card came up. When the eleventh pair is being resolved the
// last pair (and the unused wildcard) turns up with it and goes with it, and
// the board is solved.
#include "minigames/ConcentrationCard.h"
#include "minigames/ConcentrationGrid.h"
#include "minigames/ConcentrationShuffle.h"

#include <array>

class ConcentrationBoard {
public:
    // The result shown beside the board after a move.
    enum BoardLabel { kMatchLabel = 0, kNoMatchLabel = 1, kWildcardLabel = 2, kNoLabel = 3 };
    enum Sound { kNoSound, kMatchedSound, kMismatchSound, kWildcardSound };
    struct ClickResult {
        bool turned = false;  // a card came up (the turning sound)
        Sound sound = kNoSound;
    };

    static constexpr int kCells = ConcentrationGrid::kCells;
    static constexpr int kWildcardPair = 12;
    // Resolutions count from 1; the move that takes it past this solves the board.
    static constexpr int kFinalResolution = 11;
    // Milliseconds a label stays up.
    static constexpr float kLabelTime = 1000;

    using Cards = std::array<ConcentrationCard, kCells>;
    using CellPictures = std::array<TTextureRef, kCells>;

    // A fresh game: cell s gets the pair of permutation[s] and the back
    // cellPictures[s]; no move, no label, nothing resolved.
    void Deal(const ConcentrationShuffle::Permutation& permutation, const CellPictures& cellPictures);
    // A click on a cell (-1: off the board). Ignored on the move's first card
    // and while a move waits to be resolved.
    ClickResult Click(int cell);
    // Advances every card; resolves the move one second after its second card.
    void TickCards(float seconds);
    // Advances the label; it goes after kLabelTime.
    void TickLabel(float ms);
    // The label timer doubles as the timer of the solved board.
    void AddLabelTime(float ms) { labelTime_ += ms; }
    float GetLabelTime() const { return labelTime_; }
    void ClearLabelTime() { labelTime_ = 0; }

    bool IsSolved() const { return resolutions_ > kFinalResolution; }
    // After the solved board's award: resolutions 0, so the board no longer
    // counts as solved and the award is made once.
    void EndResolutions() { resolutions_ = 0; }

    const Cards& GetCards() const { return cards_; }
    BoardLabel GetLabel() const { return label_; }
    int GetResolutions() const { return resolutions_; }
    int GetFirstCard() const { return firstCard_; }
    int GetSecondCard() const { return secondCard_; }
    int GetFirstPair() const { return firstPair_; }
    int GetWildcardCell() const { return wildcardCell_; }
    bool IsWildcardUsed() const { return wildcardUsed_; }
    int GetAutoCard() const { return autoCard_; }
    int GetAutoPartner() const { return autoPartner_; }

private:
    // The first other cell with the same pair, opened; -1 for the wildcard.
    int OpenPartner(int cell);
    void CompleteAutomatically();
    void UseWildcard();
    void ShowLabel(BoardLabel label);
    void ResolveMove();
    void RemoveAutomaticPair();

    Cards cards_;
    BoardLabel label_ = kNoLabel;
    float labelTime_ = 0;
    int firstPair_ = -1;
    int firstCard_ = -1;
    int secondCard_ = -1;
    int autoCard_ = -1;
    int autoPartner_ = -1;
    int wildcardCell_ = -1;
    bool wildcardUsed_ = false;
    int resolutions_ = 1;
};
