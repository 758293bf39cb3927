/*
 * Deals the cards by drawing values and rejecting those already taken.
 */
#include "minigames/ConcentrationShuffle.h"

ConcentrationShuffle::Permutation ConcentrationShuffle::Draw(TRandom& random) {
    Permutation permutation{};
    std::array<bool, kValues> taken{};
    for (int& value : permutation) {
        do {
            // Scales the draw to a value: 0.5 * 25 is 12.5, cut to 12.
            value = static_cast<int>(random.RandDouble() * kValues);
        } while (taken[static_cast<std::size_t>(value)]);
        taken[static_cast<std::size_t>(value)] = true;
    }
    return permutation;
}
