/*
 * Plays the board as a small state machine driven by clicks and frame ticks. Click records the
 * cells of the move and sets a label; once the second card's own timer has run out, TickCards has
 * ResolveMove act on that label and then clears the move. The label is thus both what is shown and
 * what decides the outcome, so within a frame the cards must be ticked before the label, which may
 * expire in TickLabel.
 */
#include "minigames/ConcentrationBoard.h"

void ConcentrationBoard::Deal(const ConcentrationShuffle::Permutation& permutation, const CellPictures& cellPictures) {
    label_ = kNoLabel;
    labelTime_ = 0;
    resolutions_ = 1;
    firstCard_ = secondCard_ = firstPair_ = autoCard_ = autoPartner_ = wildcardCell_ = -1;
    wildcardUsed_ = false;
    for (int cell = 0; cell < kCells; ++cell) {
        const std::size_t s = static_cast<std::size_t>(cell);
        cards_[s].Load(cellPictures[s], ConcentrationShuffle::PairIdOf(permutation[s]), cell);
        if (cards_[s].GetPairId() == kWildcardPair) wildcardCell_ = cell;
    }
}

ConcentrationBoard::ClickResult ConcentrationBoard::Click(int cell) {
    ClickResult result;
    if (cell < 0 || cell >= kCells || cell == firstCard_ || secondCard_ != -1) return result;
    const ConcentrationCard::ClickCode code = cards_[static_cast<std::size_t>(cell)].Click(firstPair_);
    result.turned = code != ConcentrationCard::kRemovedCard;
    switch (code) {
    case ConcentrationCard::kFirstCard:
        firstCard_ = cell;
        break;
    case ConcentrationCard::kMatch:
        secondCard_ = cell;
        // Ten pairs taken off have raised resolutions_ from 1 to 11, so one pair is left besides
        // this one. secondCard_ must already be set, because the search for that pair skips the
        // cards of the move.
        if (resolutions_ == kFinalResolution) CompleteAutomatically();
        result.sound = kMatchedSound;
        ShowLabel(kMatchLabel);
        break;
    case ConcentrationCard::kNoMatch:
        secondCard_ = cell;
        if (cell == wildcardCell_) {
            // The wildcard came second, so the first card's partner replaces it as second card:
            // with cell 3 turned, then the wildcard at 12, and the partner at 20, secondCard_ goes
            // from 12 to 20. The move now waits on the partner's freshly started timer.
            secondCard_ = OpenPartner(firstCard_);
            result.sound = kWildcardSound;
            UseWildcard();
        } else if (firstCard_ != wildcardCell_) {
            result.sound = kMismatchSound;
            ShowLabel(kNoMatchLabel);
        } else {
            // The wildcard came first; the clicked card stays second and its partner takes the
            // first place. wildcardCell_ still remembers the wildcard for its removal.
            firstCard_ = OpenPartner(cell);
            result.sound = kWildcardSound;
            UseWildcard();
        }
        break;
    case ConcentrationCard::kRemovedCard:
        break;
    }
    return result;
}

void ConcentrationBoard::UseWildcard() {
    wildcardUsed_ = true;
    ShowLabel(kWildcardLabel);
    if (resolutions_ == kFinalResolution) CompleteAutomatically();
}

// A new label is shown for its own full time.
void ConcentrationBoard::ShowLabel(BoardLabel label) {
    label_ = label;
    labelTime_ = 0;
}

int ConcentrationBoard::OpenPartner(int cell) {
    if (cell < 0) return -1;
    const ConcentrationCard& card = cards_[static_cast<std::size_t>(cell)];
    for (ConcentrationCard& other : cards_) {
        if (!card.SamePair(other)) continue;
        other.Open();
        return other.GetCell();
    }
    return -1;
}

void ConcentrationBoard::CompleteAutomatically() {
    for (const ConcentrationCard& card : cards_) {
        const int cell = card.GetCell();
        if (card.GetState() == ConcentrationCard::kRemoved || cell == firstCard_ || cell == secondCard_ ||
            cell == wildcardCell_) {
            continue;
        }
        autoCard_ = cell;
        break;
    }
    if (autoCard_ == -1) return;
    autoPartner_ = OpenPartner(autoCard_);
    cards_[static_cast<std::size_t>(autoCard_)].Open();
    // A wildcard used in an earlier move is already off the board, and opening it would bring it
    // back face up.
    if (!wildcardUsed_ && wildcardCell_ != -1) cards_[static_cast<std::size_t>(wildcardCell_)].Open();
}

void ConcentrationBoard::TickCards(float seconds) {
    for (int cell = 0; cell < kCells; ++cell) {
        // Tick stands left of the && so that every card's timer advances, not just the second
        // card's.
        if (cards_[static_cast<std::size_t>(cell)].Tick(seconds) && cell == secondCard_) {
            ResolveMove();
            // A match leaves firstPair_ set, so it is cleared with the cells; otherwise the next
            // click would be compared with the pair just removed.
            firstCard_ = secondCard_ = firstPair_ = -1;
        }
    }
}

void ConcentrationBoard::ResolveMove() {
    const auto card = [this](int cell) -> ConcentrationCard& { return cards_[static_cast<std::size_t>(cell)]; };
    switch (label_) {
    case kMatchLabel:
        card(secondCard_).Remove();
        card(firstCard_).Remove();
        if (autoCard_ != -1) {
            RemoveAutomaticPair();
            if (!wildcardUsed_ && wildcardCell_ != -1) card(wildcardCell_).Remove();
        }
        ++resolutions_;
        break;
    case kNoMatchLabel:
        card(secondCard_).Close();
        card(firstCard_).Close();
        break;
    case kWildcardLabel:
        card(wildcardCell_).Remove();
        card(firstCard_).Remove();
        card(secondCard_).Remove();
        ++resolutions_;
        if (autoCard_ != -1) RemoveAutomaticPair();
        break;
    case kNoLabel:
        break;
    }
}

void ConcentrationBoard::RemoveAutomaticPair() {
    cards_[static_cast<std::size_t>(autoCard_)].Remove();
    if (autoPartner_ != -1) cards_[static_cast<std::size_t>(autoPartner_)].Remove();
}

void ConcentrationBoard::TickLabel(float ms) {
    // With no label up the timer is left alone, so time added through AddLabelTime on the solved
    // board is not counted twice.
    if (label_ == kNoLabel) return;
    labelTime_ += ms;
    if (labelTime_ > kLabelTime) {
        label_ = kNoLabel;
        labelTime_ = 0;
    }
}
