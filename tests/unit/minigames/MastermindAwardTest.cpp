/*
 * Checks what a Mastermind win brings: the number of hints for the attempts used, and whether a
 * retry is offered.
 */
#include "minigames/MastermindAward.h"

#include <gtest/gtest.h>

TEST(MastermindAward, HintsByAttempts) {
    // Up to 5 attempts earn 3 hints, up to 7 earn 2, and later wins earn 1; both limits are
    // inclusive.
    const MastermindAwardSettings settings{5, 7, 3, 2};
    const struct {
        int attempts;
        int hints;
    } cases[] = {{1, 3}, {5, 3}, {6, 2}, {7, 2}, {8, 1}, {9, 1}};
    for (const auto& c : cases) EXPECT_EQ(MastermindHintAward(c.attempts, settings), c.hints) << c.attempts;
    // Without settings every win still earns one hint.
    EXPECT_EQ(MastermindHintAward(1, MastermindAwardSettings{}), 1);
}

TEST(MastermindAward, RetryOfferedForSlowWinsAndFromTheThirdScreen) {
    // Either condition is enough: 6 attempts exceed the limit of 5 on the first screen, and a win
    // in 1 attempt still gets the offer on the third.
    const struct {
        int attempts;
        int occurrence;
        bool retry;
    } cases[] = {{5, 1, false}, {5, 2, false}, {6, 1, true}, {1, 3, true}, {9, 2, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(MastermindOffersRetry(c.attempts, 5, c.occurrence), c.retry) << c.attempts << " " << c.occurrence;
    }
}
