/*
 * Takes single cards through loading, clicking, opening, closing and removal, and checks what each
 * step returns and leaves behind. The pair number of a move's first card belongs to the caller and
 * goes into each click by reference, so one click both reads and rewrites it. The card keeps its
 * own state and a timer in seconds, which ticks advance and which decides when an open card is
 * due.
 */
#include "minigames/ConcentrationCard.h"

#include <gtest/gtest.h>

TEST(ConcentrationCardTest, ClickCodesFollowTheMovesFirstPair) {
    const struct {
        int firstPairBefore;
        int cardPair;
        // A first pair of -1 means the move has no card yet, so the click stores 4 there. A
        // mismatch sets it back to -1 for the next move; a match leaves the 4 standing.
        ConcentrationCard::ClickCode code;
        int firstPairAfter;
    } cases[] = {
        {-1, 4, ConcentrationCard::kFirstCard, 4},
        {4, 4, ConcentrationCard::kMatch, 4},
        {3, 4, ConcentrationCard::kNoMatch, -1},
        {12, 4, ConcentrationCard::kNoMatch, -1},
    };
    for (const auto& c : cases) {
        ConcentrationCard card;
        card.Load(TTextureRef(), c.cardPair, 7);
        int firstPair = c.firstPairBefore;
        EXPECT_EQ(card.Click(firstPair), c.code) << "first pair " << c.firstPairBefore;
        EXPECT_EQ(firstPair, c.firstPairAfter);
        EXPECT_EQ(card.GetState(), ConcentrationCard::kOpen);
        EXPECT_EQ(card.GetTimer(), 0);
    }
}

TEST(ConcentrationCardTest, RemovedCardIgnoresClicks) {
    ConcentrationCard card;
    card.Load(TTextureRef(), 2, 0);
    card.Remove();
    // Gives the timer a value other than 0, so the last check can tell that the ignored click left
    // it alone.
    card.Tick(0.3f);
    int firstPair = 2;
    EXPECT_EQ(card.Click(firstPair), ConcentrationCard::kRemovedCard);
    EXPECT_EQ(firstPair, 2);
    EXPECT_EQ(card.GetState(), ConcentrationCard::kRemoved);
    EXPECT_FLOAT_EQ(card.GetTimer(), 0.3f);
}

TEST(ConcentrationCardTest, OpenCardIsDueAfterOneSecond) {
    ConcentrationCard card;
    card.Load(TTextureRef(), 0, 0);
    EXPECT_EQ(card.GetState(), ConcentrationCard::kClosed);
    EXPECT_FALSE(card.Tick(5)) << "a closed card is never due";
    card.Open();
    EXPECT_FALSE(card.Tick(0.5f));
    // The sum is now 0.99 s, just short of due; the next 0.01 s reaches the full second.
    EXPECT_FALSE(card.Tick(0.49f));
    EXPECT_TRUE(card.Tick(0.01f));
    card.Close();
    EXPECT_FALSE(card.Tick(2));
}

TEST(ConcentrationCardTest, SamePairMeansAnotherCardOfThePair) {
    ConcentrationCard a, b, c;
    a.Load(TTextureRef(), 5, 0);
    b.Load(TTextureRef(), 5, 1);
    c.Load(TTextureRef(), 6, 2);
    EXPECT_TRUE(a.SamePair(b));
    EXPECT_FALSE(a.SamePair(a));
    EXPECT_FALSE(a.SamePair(c));
}
