/*
 * Turns guesses into rows of pins and draws them. Score marks both codes in two passes, then
 * writes one row of feedback_, whose values Draw uses as indexes into pins_. The latest exact
 * count is kept for IsSolved until the next Score or Reset.
 */
#include "minigames/MastermindHintPegBoard.h"

#include "framework/core/Str.h"

void HintPegBoard::Reset() {
    for (auto& row : feedback_) {
        for (int& place : row) place = kNone;
    }
    exact_ = 0;
}

void HintPegBoard::LoadPictures(bool signs) {
    for (int i = 0; i < 3; ++i)
        pins_[i] = TTexture::Get(str::format("Mastermind/Image/hint%d%s", i + 1, signs ? "_signs" : ""), 0);
}

int HintPegBoard::Score(int row, const MastermindCode& guess, const MastermindCode& code) {
    int codeMarks[kMastermindPositions] = {};
    int guessMarks[kMastermindPositions] = {};
    int exact = 0;
    for (int i = 0; i < kMastermindPositions; ++i) {
        if (guess[i] != code[i]) continue;
        codeMarks[i] = guessMarks[i] = kRightPlace;
        ++exact;
    }
    if (exact != kMastermindPositions) {
        // Pairs each unmarked guess peg with one unmarked code peg. For guess 1 1 2 3 4 and code 1
        // 2 1 5 6, the first peg is already gold; the second 1 takes the code's third peg and the
        // 2 its second, so the row starts with values 1 2 2.
        for (int i = 0; i < kMastermindPositions; ++i) {
            for (int j = 0; j < kMastermindPositions; ++j) {
                if (guess[i] == code[j] && codeMarks[j] == kNone && guessMarks[i] == kNone) {
                    codeMarks[j] = guessMarks[i] = kWrongPlace;
                }
            }
        }
    }
    // Gold pins first, then silver; places after them keep what they held.
    int place = 0;
    for (const int wanted : {kRightPlace, kWrongPlace}) {
        for (const int mark : codeMarks) {
            if (mark == wanted) feedback_[row][place++] = wanted;
        }
    }
    exact_ = exact;
    return exact;
}

void HintPegBoard::Draw() {
    for (int r = 1; r < kRows; ++r) {
        for (int k = 0; k < kMastermindPositions; ++k) {
            const TTextureRef& pin = pins_[feedback_[r][k]];
            if (pin) pin->DrawSprite(78.0f + 13 * k, 99.0f + 44 * r, 1, 1, 0, 0);
        }
    }
}

void HintPegBoard::DrawLegend() {
    if (pins_[kRightPlace]) pins_[kRightPlace]->DrawSprite(170, 563, 1, 1, 0, 0);
    if (pins_[kWrongPlace]) pins_[kWrongPlace]->DrawSprite(170, 585, 1, 1, 0, 0);
}
