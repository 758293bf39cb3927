/*
 * Turns text into a colour count held between 2 and 5; text without a number gives 2.
 */
#include "minigames/MastermindColourCount.h"

#include <gtest/gtest.h>

TEST(MastermindColourCount, BroughtIntoThePlayableRange) {
    const struct {
        const char* information;
        int count;
    } cases[] = {{"4", 4}, {"5", 5}, {"2", 2}, {"6", 5}, {"1", 2}, {"", 2}, {"many", 2}};
    for (const auto& c : cases) EXPECT_EQ(MastermindColourCount(c.information), c.count) << c.information;
}
