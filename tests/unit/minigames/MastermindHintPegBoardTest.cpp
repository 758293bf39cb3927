#include "minigames/MastermindHintPegBoard.h"

#include <gtest/gtest.h>

#include <array>

namespace {
using Pins = std::array<int, kMastermindPositions>;

Pins rowOf(const HintPegBoard& board, int row) {
    Pins pins{};
    for (int k = 0; k < kMastermindPositions; ++k) pins[k] = board.GetFeedback(row, k);
    return pins;
}
}  // namespace

TEST(MastermindHintPegBoard, ScoresEachPegAtMostOnce) {
    struct Case {
        MastermindCode code;
        MastermindCode guess;
        Pins pins;
        int exact;
    };
    const Case cases[] = {
        // One in place; of the guess's other two 1s only one finds an unmatched
        // 1 in the code, and its 2 finds the code's 2.
        {{1, 1, 2, 3, 4}, {1, 2, 1, 1, 0}, {1, 2, 2, 0, 0}, 1},
        // Four in place; the fifth 0 finds no unmatched 0 left in the code.
        {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 0}, 4},
        {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 5},
        {{0, 1, 2, 3, 4}, {4, 0, 1, 2, 3}, {2, 2, 2, 2, 2}, 0},
        {{0, 0, 1, 1, 2}, {3, 3, 3, 3, 3}, {0, 0, 0, 0, 0}, 0},
        // Gold pins come first whatever their positions.
        {{2, 0, 3, 0, 1}, {0, 0, 0, 4, 1}, {1, 1, 2, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        HintPegBoard board;
        board.Reset();
        EXPECT_EQ(board.Score(9, c.guess, c.code), c.exact);
        EXPECT_EQ(rowOf(board, 9), c.pins);
        EXPECT_EQ(board.GetExact(), c.exact);
        EXPECT_EQ(board.IsSolved(), c.exact == kMastermindPositions);
    }
}

TEST(MastermindHintPegBoard, WritesOnlyItsRowAndKeepsLaterPlaces) {
    HintPegBoard board;
    board.Reset();
    board.Score(5, {0, 1, 2, 3, 4}, {4, 0, 1, 2, 3});
    EXPECT_EQ(rowOf(board, 4), (Pins{0, 0, 0, 0, 0}));
    EXPECT_EQ(rowOf(board, 6), (Pins{0, 0, 0, 0, 0}));
    // A row scored again overwrites only the places it writes.
    board.Score(5, {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1});
    EXPECT_EQ(rowOf(board, 5), (Pins{1, 2, 2, 2, 2}));
    board.Reset();
    EXPECT_EQ(rowOf(board, 5), (Pins{0, 0, 0, 0, 0}));
    EXPECT_EQ(board.GetExact(), 0);
}
