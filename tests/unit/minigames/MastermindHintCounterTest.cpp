/*
 * Gives the hint counter its x position and its text: more digits start further left, and the text
 * stops at 999.
 */
#include "minigames/MastermindHintCounter.h"

#include <gtest/gtest.h>

TEST(MastermindHintCounter, PlaceAndText) {
    // The position moves to the place for three digits at 99 already, one hint before the text
    // grows.
    const struct {
        int hints;
        int x;
        const char* text;
    } cases[] = {{0, 541, "0"}, {9, 541, "9"}, {10, 537, "10"}, {98, 537, "98"},
                 {99, 533, "99"}, {998, 533, "998"}, {999, 533, "999"}, {1500, 533, "999"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MastermindHintCounterX(c.hints), c.x) << c.hints;
        EXPECT_EQ(MastermindHintCounterText(c.hints), c.text) << c.hints;
    }
}
