/*
 * Checks the random generator: values from 0 up to but not including 1, and the same sequence for
 * the same seed.
 */
#include "framework/core/Random.h"

#include <gtest/gtest.h>

TEST(Random, DrawsStayInTheHalfOpenUnitRange) {
    TRandom random;
    random.Seed(2345);
    bool low = false, high = false;
    for (int i = 0; i < 200000; ++i) {
        const double value = random.RandDouble();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        // Picking one of 25 items this way must never give index 25, which a value of 1 would.
        ASSERT_LT(static_cast<int>(value * 25), 25);
        low = low || value < 0.01;
        high = high || value > 0.99;
    }
    EXPECT_TRUE(low && high) << "draws cover the whole range";
}

TEST(Random, SameSeedGivesSameDraws) {
    TRandom a, b;
    a.Seed(1234567);
    b.Seed(1234567);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.RandDouble(), b.RandDouble());
    b.Seed(1234568);
    EXPECT_NE(a.RandDouble(), b.RandDouble());
}
