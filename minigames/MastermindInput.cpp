// Mastermind's input: picking colours, placing them, scoring a row, keys.
#include "minigames/Mastermind.h"

#include "framework/core/Event.h"
#include "framework/window/FocusGlow.h"
#include "framework/window/WindowManager.h"
#include "minigames/MastermindLayout.h"

#include <algorithm>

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
        // A click beside the colours puts down the one in hand.
        selectedColour_ = kEmpty;
        dragging_ = false;
        return true;
    }
    if (!dragging_) return true;
    // Placing a peg leaves the colour in hand, so one pick can fill several holes. Only the
    // current row accepts pegs; a click on another row changes nothing.
    const Hole hole = HoleAt(point);
    if (hole.row == currentRow_ && hole.column >= 0 && hole.column < kMastermindPositions &&
        selectedColour_ != kEmpty) {
        if (pegPlacedSound_) pegPlacedSound_->Play(false);
        board_[hole.row][hole.column] = selectedColour_;
    }
    UpdateRowComplete();
    return true;
}

// Copies the current row into guess_, which is what ScoreGuess scores, so this has to follow every
// change to that row. A single empty hole keeps rowComplete_ false.
void Mastermind::UpdateRowComplete() {
    rowComplete_ = true;
    for (int c = 0; c < kMastermindPositions; ++c) {
        guess_[c] = board_[currentRow_][c];
        if (guess_[c] == kEmpty) rowComplete_ = false;
    }
}

bool Mastermind::OnMouseMove(const TPoint& point) {
    if (selectedColour_ != kEmpty) {
        // The peg moves by the pointer's travel since lastMouse_. Picking a colour sets both
        // points to the click, so the two stay together.
        dragPosition_.x += point.x - lastMouse_.x;
        dragPosition_.y += point.y - lastMouse_.y;
        lastMouse_ = point;
        palettePegs_[selectedColour_].SetPosition(static_cast<float>(dragPosition_.x),
                                                  static_cast<float>(dragPosition_.y));
    }
    hoverGo_ = point.x > 615 && point.x < 700 && point.y > 445 && point.y < 525;
    return true;
}

bool Mastermind::OnKeyDown(char key, unsigned flags) {
    // Tested before the focus, so Escape can pause even when the board does not have it.
    if (key == TEvent::kEscape && !results_.IsRunning() && inputEnabled_) HandleMessage("pause");
    // The play keys belong to the board only while the ring is on it (not on
    // one of its buttons).
    const TWindowManager* manager = TWindowManager::GetExisting();
    if (!manager || manager->GetFocusWindow() != this || (flags & (TEvent::kControl | TEvent::kAlt))) return false;
    return OnPlayKey(key);
}

int Mastermind::NextEmptyHole() const {
    for (int c = 0; c < kMastermindPositions; ++c) {
        if (board_[currentRow_][c] == kEmpty) return c;
    }
    return -1;
}

void Mastermind::SetHoleFromKeys(int column, int colour) {
    if (pegPlacedSound_ && colour != kEmpty) pegPlacedSound_->Play(false);
    board_[currentRow_][column] = colour;
    UpdateRowComplete();
    // The cursor goes to the leftmost empty hole, which after a removal may lie left of `column`;
    // with a full row it stays on `column`.
    const int next = NextEmptyHole();
    keyCursor_ = next >= 0 ? next : column;
}

// keyCursor_ runs over holes and palette in one range: 0 to 4 are holes, and from 5 on come the
// colours, so 7 is colour 2. The cursor may move at any time, but changing the board needs
// `playing`. False means the key was not used.
bool Mastermind::OnPlayKey(char key) {
    const int palette = kMastermindPositions;
    const bool onHole = keyCursor_ < palette;
    const bool playing =
        !revealing_ && inputEnabled_ && !results_.IsRunning() && !retryPanel_.IsShown() && !IsPopupRunning();
    if (key >= '1' && key < '1' + colourCount_) {
        // A number key fills the leftmost empty hole wherever the cursor is, and leaves keyColour_
        // as it was. It counts as used even when nothing can be placed.
        const int hole = NextEmptyHole();
        if (playing && hole >= 0) SetHoleFromKeys(hole, key - '1');
        return true;
    }
    switch (key) {
        case TEvent::kLeft:
            keyCursor_ = onHole ? std::max(0, keyCursor_ - 1) : palette - 1;
            break;
        case TEvent::kRight:
            // Past the last hole to the palette, on the colour in hand.
            if (onHole) keyCursor_ = keyCursor_ == palette - 1 ? palette + std::max(0, keyColour_) : keyCursor_ + 1;
            break;
        case TEvent::kUp:
            if (!onHole) keyCursor_ = std::max(palette, keyCursor_ - 1);
            break;
        case TEvent::kDown:
            if (!onHole) keyCursor_ = std::min(palette + colourCount_ - 1, keyCursor_ + 1);
            break;
        case TEvent::kBackspace:
            if (playing && onHole) SetHoleFromKeys(keyCursor_, kEmpty);
            break;
        case TEvent::kEnter:
        case TEvent::kSpace:
            if (!playing) return false;
            // Enter has three uses, tried in this order: on the palette it takes the colour and
            // returns to a hole; on a hole that differs from the colour in hand it places that
            // colour; otherwise it submits a complete row. So a second press on a hole just filled
            // does not place the peg again.
            if (!onHole) {
                keyColour_ = keyCursor_ - palette;
                const int hole = NextEmptyHole();
                keyCursor_ = hole >= 0 ? hole : 0;
            } else if (keyColour_ != kEmpty && board_[currentRow_][keyCursor_] != keyColour_) {
                SetHoleFromKeys(keyCursor_, keyColour_);
            } else if (rowComplete_) {
                HandleMessage("go");
                keyCursor_ = 0;
            }
            break;
        default:
            return false;
    }
    if (TWindowManager* manager = TWindowManager::GetExisting()) manager->InvalidateScreen();
    return true;
}

void Mastermind::DrawKeyCursor() {
    const TWindowManager* manager = TWindowManager::GetExisting();
    if (!manager || manager->GetRingWindow() != this || !inputEnabled_ || revealing_) return;
    const bool onHole = keyCursor_ < kMastermindPositions;
    const TVec2 centre = onHole ? HolePosition(currentRow_, keyCursor_)
                                : PalettePosition(keyCursor_ - kMastermindPositions);
    // Half the side of the glow's square: 38 pixels across on a hole, 44 on a colour.
    const int half = onHole ? 19 : 22;
    const int x = static_cast<int>(centre.x);
    const int y = static_cast<int>(centre.y);
    DrawFocusGlow(TRect(x - half, y - half, x + half, y + half), half);
}

// Scores guess_ as UpdateRowComplete last left it, then moves one row up, after a winning guess as
// well. Row 0 is where the climb stops, and reaching it unsolved is what RunLoss takes as a loss.
void Mastermind::ScoreGuess(int row) {
    hintPegs_.Score(row, guess_, code_);
    if (currentRow_ != 0 && inputEnabled_) --currentRow_;
}
