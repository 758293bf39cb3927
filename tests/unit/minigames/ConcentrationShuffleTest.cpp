/*
 * Deals the cards from seeded random generators and checks that a deal is a true permutation and
 * depends on its seed alone.
 */
#include "minigames/ConcentrationShuffle.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ConcentrationShuffleTest, EveryDealHoldsTwelvePairsAndOneWildcard) {
    for (unsigned seed : {0u, 1u, 42u, 1700000000u}) {
        TRandom random;
        random.Seed(seed);
        ConcentrationShuffle::Permutation deal = ConcentrationShuffle::Draw(random);
        // Slots 0 to 11 count the pairs and slot 12 the wildcard, 12 * 2 + 1 = 25 cards in all.
        std::array<int, 13> perPair{};
        for (int value : deal) ++perPair[static_cast<std::size_t>(ConcentrationShuffle::PairIdOf(value))];
        for (int pair = 0; pair < 12; ++pair) EXPECT_EQ(perPair[static_cast<std::size_t>(pair)], 2) << "seed " << seed;
        EXPECT_EQ(perPair[12], 1) << "seed " << seed;
        // Once sorted, each position must hold its own index, which rules out a missing or
        // repeated value.
        std::sort(deal.begin(), deal.end());
        for (int i = 0; i < ConcentrationShuffle::kValues; ++i) EXPECT_EQ(deal[static_cast<std::size_t>(i)], i);
    }
}

TEST(ConcentrationShuffleTest, SameSeedSameDealOtherSeedOtherDeal) {
    // Three separate generators, since each draw moves its generator on.
    TRandom first, second, third;
    first.Seed(7);
    second.Seed(7);
    third.Seed(8);
    const ConcentrationShuffle::Permutation deal = ConcentrationShuffle::Draw(first);
    EXPECT_EQ(ConcentrationShuffle::Draw(second), deal);
    EXPECT_NE(ConcentrationShuffle::Draw(third), deal);
}
