#pragma once
// The deal of the Concentration board: a random order of the values 0 to 24,
// one per cell. Values 2k and 2k + 1 make pair k (k = 0 to 11) and 24 is the
// wildcard.
#include "framework/core/Random.h"

#include <array>

class ConcentrationShuffle {
public:
    static constexpr int kValues = 25;
    using Permutation = std::array<int, kValues>;

    // Each value in turn is drawn again until one not yet taken comes up.
    static Permutation Draw(TRandom& random);
    static int PairIdOf(int value) { return value / 2; }
};
