/*
 * Plays concentration moves on a board of 25 cells, twelve pairs and a wildcard, without any
 * drawing. Click turns cards and fixes the outcome of a move, TickCards carries it out after a
 * second, and TickLabel separately times the message shown for it. The tests follow a move through
 * these calls, up to the eleventh, which also finishes the board.
 */
#include "minigames/ConcentrationBoard.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {
using Board = ConcentrationBoard;
using Card = ConcentrationCard;

// The deal in order: cells 2k and 2k + 1 hold pair k, cell 24 the wildcard.
ConcentrationBoard orderedBoard() {
    ConcentrationShuffle::Permutation order;
    std::iota(order.begin(), order.end(), 0);
    ConcentrationBoard board;
    // The pictures are left empty, as none of the checks here depends on them.
    board.Deal(order, ConcentrationBoard::CellPictures{});
    return board;
}

Card::CardState stateOf(const Board& board, int cell) {
    return board.GetCards()[static_cast<std::size_t>(cell)].GetState();
}

// Both cards, then the second's second.
void playMove(Board& board, int first, int second) {
    // TickCards counts in seconds and TickLabel in milliseconds, where 1001 is the first value
    // that removes the label. The cards must be resolved before the next move, because clicks are
    // ignored until then.
    board.Click(first);
    board.Click(second);
    board.TickCards(1);
    board.TickLabel(1001);
}
}  // namespace

TEST(ConcentrationBoardTest, DealPutsTheWildcardWherePairTwelveLies) {
    ConcentrationShuffle::Permutation order;
    std::iota(order.begin(), order.end(), 0);
    // Cell 3 now holds 24, the wildcard, and cell 24 holds 3, which belongs to pair 3 / 2 = 1.
    std::swap(order[3], order[24]);
    ConcentrationBoard board;
    board.Deal(order, ConcentrationBoard::CellPictures{});
    EXPECT_EQ(board.GetWildcardCell(), 3);
    EXPECT_EQ(board.GetCards()[24].GetPairId(), 1);
    // The count starts at 1, so it names the resolution being played and becomes 2 after the first
    // pair.
    EXPECT_EQ(board.GetResolutions(), 1);
    EXPECT_EQ(board.GetLabel(), Board::kNoLabel);
    for (const Card& card : board.GetCards()) EXPECT_EQ(card.GetState(), Card::kClosed);
}

TEST(ConcentrationBoardTest, PairIsRemovedOneSecondAfterItsSecondCard) {
    Board board = orderedBoard();
    const Board::ClickResult first = board.Click(4);
    EXPECT_TRUE(first.turned);
    EXPECT_EQ(first.sound, Board::kNoSound);
    const Board::ClickResult second = board.Click(5);
    EXPECT_EQ(second.sound, Board::kMatchedSound);
    EXPECT_EQ(board.GetLabel(), Board::kMatchLabel);
    EXPECT_EQ(board.GetSecondCard(), 5);

    // The two ticks add up to one second: the cards are still open after 0.99 and go with the last
    // 0.01.
    board.TickCards(0.99f);
    EXPECT_EQ(stateOf(board, 5), Card::kOpen);
    board.TickCards(0.01f);
    EXPECT_EQ(stateOf(board, 4), Card::kRemoved);
    EXPECT_EQ(stateOf(board, 5), Card::kRemoved);
    EXPECT_EQ(board.GetResolutions(), 2);
    // -1 stands for no card and no pair; the next click then counts as a first card again.
    EXPECT_EQ(board.GetFirstCard(), -1);
    EXPECT_EQ(board.GetSecondCard(), -1);
    EXPECT_EQ(board.GetFirstPair(), -1);

    const Board::ClickResult again = board.Click(4);
    EXPECT_FALSE(again.turned) << "a removed card does not turn";
    EXPECT_EQ(board.GetFirstCard(), -1);
}

TEST(ConcentrationBoardTest, MismatchTurnsBackAndHoldsClicksMeanwhile) {
    Board board = orderedBoard();
    board.Click(0);
    // Otherwise a card could be matched with itself.
    EXPECT_FALSE(board.Click(0).turned) << "the first card again is ignored";
    EXPECT_EQ(board.Click(2).sound, Board::kMismatchSound);
    EXPECT_EQ(board.GetLabel(), Board::kNoMatchLabel);
    EXPECT_FALSE(board.Click(1).turned) << "clicks wait while the move is shown";
    EXPECT_EQ(stateOf(board, 1), Card::kClosed);

    board.TickCards(1);
    EXPECT_EQ(stateOf(board, 0), Card::kClosed);
    EXPECT_EQ(stateOf(board, 2), Card::kClosed);
    // A mismatch does not count as a resolution. The next click is accepted although the label has
    // not been ticked away, so it is the cards that hold clicks back.
    EXPECT_EQ(board.GetResolutions(), 1);
    EXPECT_TRUE(board.Click(1).turned);
}

// Wildcard second: the first card's partner comes up and all three go.
// Wildcard first: the second card's partner becomes the first card.
TEST(ConcentrationBoardTest, WildcardTakesThePartnerOfTheOtherCard) {
    // Cells 6 and 7 are pair 3, cells 8 and 9 pair 4. In the second case the wildcard was clicked
    // first, yet cell 8 takes its place as first card. Three cards go, but it counts as one
    // resolution.
    const struct {
        int firstClick, secondClick;
        int firstCard, secondCard;
    } cases[] = {{6, 24, 6, 7}, {24, 9, 8, 9}};
    for (const auto& c : cases) {
        Board board = orderedBoard();
        board.Click(c.firstClick);
        EXPECT_EQ(board.Click(c.secondClick).sound, Board::kWildcardSound);
        EXPECT_EQ(board.GetLabel(), Board::kWildcardLabel);
        EXPECT_TRUE(board.IsWildcardUsed());
        EXPECT_EQ(board.GetFirstCard(), c.firstCard) << "clicks " << c.firstClick << ", " << c.secondClick;
        EXPECT_EQ(board.GetSecondCard(), c.secondCard);
        for (int cell : {c.firstCard, c.secondCard, 24}) EXPECT_EQ(stateOf(board, cell), Card::kOpen) << cell;

        board.TickCards(1);
        for (int cell : {c.firstCard, c.secondCard, 24}) EXPECT_EQ(stateOf(board, cell), Card::kRemoved) << cell;
        EXPECT_EQ(board.GetResolutions(), 2);
    }
}

// The eleventh resolution turns the last pair (and the wildcard while it is
// unused) up with it; one second later the board is solved.
TEST(ConcentrationBoardTest, EleventhPairCompletesTheBoard) {
    const struct {
        const char* what;
        bool wildcardEarly;    // the wildcard took pair 0 in the first move
        int first, second;     // the eleventh move
        int autoCard, autoPartner;
    } cases[] = {
        {"eleventh pair matched, wildcard unused", false, 20, 21, 22, 23},
        {"eleventh pair matched, wildcard used", true, 20, 21, 22, 23},
        {"eleventh move with the wildcard", false, 20, 24, 22, 23},
    };
    for (const auto& c : cases) {
        Board board = orderedBoard();
        int pair = 0;
        if (c.wildcardEarly) {
            playMove(board, 0, 24);
            pair = 1;
        }
        // Ten moves raise the count from 1 to the final resolution. An early wildcard move
        // replaces the one for pair 0, so in each case pairs 0 to 9 are gone and cells 20 to 23
        // remain, plus the wildcard if unused.
        for (; board.GetResolutions() < Board::kFinalResolution; ++pair) playMove(board, 2 * pair, 2 * pair + 1);
        ASSERT_EQ(pair, 10) << c.what;

        board.Click(c.first);
        board.Click(c.second);
        EXPECT_EQ(board.GetAutoCard(), c.autoCard) << c.what;
        EXPECT_EQ(board.GetAutoPartner(), c.autoPartner) << c.what;
        for (int cell = 20; cell < 25; ++cell) {
            // Already removed by the first move, so it cannot be open.
            if (c.wildcardEarly && cell == 24) continue;
            EXPECT_EQ(stateOf(board, cell), Card::kOpen) << c.what << ", cell " << cell;
        }
        EXPECT_FALSE(board.IsSolved());

        board.TickCards(1);
        for (const Card& card : board.GetCards()) EXPECT_EQ(card.GetState(), Card::kRemoved) << c.what;
        EXPECT_TRUE(board.IsSolved()) << c.what;
        // Ends the solved state, so a caller that asks again does not see the same win twice.
        board.EndResolutions();
        EXPECT_FALSE(board.IsSolved());
    }
}

TEST(ConcentrationBoardTest, LabelGoesAfterOneSecond) {
    Board board = orderedBoard();
    board.Click(0);
    board.Click(2);
    // 600 + 400 is exactly 1000 and keeps the label; the 16 after it exceed the second and remove
    // it.
    board.TickLabel(600);
    board.TickLabel(400);
    EXPECT_EQ(board.GetLabel(), Board::kNoMatchLabel) << "shown for a full second";
    board.TickLabel(16);
    EXPECT_EQ(board.GetLabel(), Board::kNoLabel);
    EXPECT_EQ(board.GetLabelTime(), 0);
    board.TickLabel(500);
    EXPECT_EQ(board.GetLabelTime(), 0) << "no label, no time";
}

// After a stall the cards (real time) resolve before the label (frame time,
// capped) goes; the next move's label still gets its full second, so that
// move is resolved by it.
TEST(ConcentrationBoardTest, NewLabelStartsItsOwnSecond) {
    Board board = orderedBoard();
    board.Click(0);
    board.Click(2);
    board.TickCards(2);
    // Leaves the first label half used. If the next move inherited these 500 ms, the 900 below
    // would make 1400 and end its label before its cards are resolved.
    board.TickLabel(500);
    EXPECT_EQ(board.GetLabel(), Board::kNoMatchLabel);
    board.Click(4);
    board.Click(5);
    EXPECT_EQ(board.GetLabel(), Board::kMatchLabel);
    EXPECT_EQ(board.GetLabelTime(), 0);
    // The label is ticked before the cards here, the reverse of playMove, so the pair has to be
    // removed while its label still stands.
    board.TickLabel(900);
    board.TickCards(1);
    EXPECT_EQ(stateOf(board, 4), Card::kRemoved);
    EXPECT_EQ(stateOf(board, 5), Card::kRemoved);
}
