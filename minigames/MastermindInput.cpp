// Mastermind's input: picking colours, placing them, scoring a row, keys.
#include "minigames/Mastermind.h"

#include "framework/core/Event.h"
#include "minigames/MastermindLayout.h"

using namespace mastermind_layout;

bool Mastermind::OnMouseDown(const TPoint& point) {
    lastMouse_ = point;
    if (revealing_ || !inputEnabled_) return true;
    if (point.x > kPaletteLeft) {
        for (int i = 0; i < colourCount_; ++i) {
            const TSpriteRef sprite = palettePegs_[i].GetSprite();
            if (sprite && sprite->HitTest(point, MakeDrawSpec(PalettePosition(i), 1, 1), 1, -1)) {
                selectedColour_ = i;
                dragPosition_ = point;
                dragging_ = true;
                return true;
            }
        }
        selectedColour_ = kEmpty;
        dragging_ = false;
        return true;
    }
    if (!dragging_) return true;
    const Hole hole = HoleAt(point);
    if (hole.row == currentRow_ && hole.column >= 0 && hole.column < kMastermindPositions &&
        selectedColour_ != kEmpty) {
        if (pegPlacedSound_) pegPlacedSound_->Play(false);
        board_[hole.row][hole.column] = selectedColour_;
    }
    UpdateRowComplete();
    return true;
}

void Mastermind::UpdateRowComplete() {
    rowComplete_ = true;
    for (int c = 0; c < kMastermindPositions; ++c) {
        guess_[c] = board_[currentRow_][c];
        if (guess_[c] == kEmpty) rowComplete_ = false;
    }
}

bool Mastermind::OnMouseMove(const TPoint& point) {
    if (selectedColour_ != kEmpty) {
        dragPosition_.x += point.x - lastMouse_.x;
        dragPosition_.y += point.y - lastMouse_.y;
        lastMouse_ = point;
        palettePegs_[selectedColour_].SetPosition(static_cast<float>(dragPosition_.x),
                                                  static_cast<float>(dragPosition_.y));
    }
    hoverGo_ = point.x > 615 && point.x < 700 && point.y > 445 && point.y < 525;
    return true;
}

bool Mastermind::OnKeyDown(char key, unsigned) {
    if (key == TEvent::kEscape && !results_.IsRunning() && inputEnabled_) HandleMessage("pause");
    return false;
}

void Mastermind::ScoreGuess(int row) {
    hintPegs_.Score(row, guess_, code_);
    if (currentRow_ != 0 && inputEnabled_) --currentRow_;
}
