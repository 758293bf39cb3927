/*
 * Keeps a card's state together with one timer that restarts at each change of state. Tick reads
 * that timer to tell when an open card has been up long enough, and Draw reads it to place the
 * card within its turning or fading effect.
 */
#include "minigames/ConcentrationCard.h"

#include "minigames/ConcentrationFold.h"
#include "minigames/ConcentrationGrid.h"

#include <algorithm>

void ConcentrationCard::Load(const TTextureRef& cellPicture, int pairId, int cell) {
    cellPicture_ = cellPicture;
    pairId_ = pairId;
    cell_ = cell;
    // Starting past kTurnTime makes a newly dealt card lie still instead of playing the closing
    // turn.
    timer_ = kShowTime;
    state_ = kClosed;
}

ConcentrationCard::ClickCode ConcentrationCard::Click(int& firstPair) {
    if (state_ == kRemoved) return kRemovedCard;
    SetState(kOpen);
    if (firstPair == -1) {
        firstPair = pairId_;
        return kFirstCard;
    }
    if (firstPair == pairId_) return kMatch;
    // A mismatch ends the comparison at once, while a match leaves firstPair for the caller to
    // reset.
    firstPair = -1;
    return kNoMatch;
}

bool ConcentrationCard::Tick(float seconds) {
    timer_ += seconds;
    return state_ == kOpen && timer_ >= kShowTime;
}

void ConcentrationCard::SetState(CardState state) {
    state_ = state;
    timer_ = 0;
}

void ConcentrationCard::Draw(const Faces& faces) const {
    const int width = cellPicture_ ? cellPicture_->GetWidth() : 0;
    const int height = cellPicture_ ? cellPicture_->GetHeight() : 0;
    const TVec2 centre = ConcentrationGrid(width, height).Centre(cell_);
    const TTextureRef& face = faces[static_cast<std::size_t>(pairId_)];
    switch (state_) {
    case kOpen:
        if (face) face->DrawSprite(centre.x, centre.y, 1, 1, 0, 0);
        if (timer_ < kTurnTime) ConcentrationFold::Draw(cellPicture_, centre, timer_ / kTurnTime);
        break;
    case kClosed:
        if (timer_ < kTurnTime) {
            if (face) face->DrawSprite(centre.x, centre.y, 1, 1, 0, 0);
            // Closing runs the fold backwards: 0.1 seconds in, the amount is 0.8, and it reaches 0
            // at 0.5.
            ConcentrationFold::Draw(cellPicture_, centre, 1 - timer_ / kTurnTime);
        } else if (cellPicture_) {
            cellPicture_->DrawSprite(centre.x, centre.y, 1, 1, 0, 0);
        }
        break;
    case kRemoved:
        // Falls from 1 to 0 in half a second, 0.5 at 0.25 seconds; the max keeps it from going
        // negative afterwards.
        if (face) face->DrawSprite(centre.x, centre.y, std::max(0.0f, (kTurnTime - timer_) * 2), 1, 0, 0);
        break;
    }
}
