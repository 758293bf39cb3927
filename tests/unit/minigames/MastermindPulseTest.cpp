#include "minigames/MastermindPulse.h"

#include <gtest/gtest.h>

// Steps of 125 ms move the pulse by 1/16, which sums exactly.
TEST(MastermindPulse, SwingsBetweenItsEnds) {
    float pulse = 0;
    bool rising = true;
    for (int step = 0; step < 16; ++step) SwingMastermindPulse(pulse, rising, 125);
    EXPECT_TRUE(rising) << "exactly 1 has not passed the top";
    EXPECT_FLOAT_EQ(pulse, 1);
    // Past the top it turns and falls in the same frame.
    SwingMastermindPulse(pulse, rising, 125);
    EXPECT_FALSE(rising);
    EXPECT_FLOAT_EQ(pulse, 1);
    for (int step = 0; step < 11; ++step) SwingMastermindPulse(pulse, rising, 125);
    EXPECT_FALSE(rising);
    EXPECT_FLOAT_EQ(pulse, 0.3125f);
    SwingMastermindPulse(pulse, rising, 125);
    EXPECT_TRUE(rising) << "below 0.3 it turns, for the next frame";
    EXPECT_FLOAT_EQ(pulse, 0.25f);
    SwingMastermindPulse(pulse, rising, 125);
    EXPECT_FLOAT_EQ(pulse, 0.3125f);
}
