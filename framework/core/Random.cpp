#include "framework/core/Random.h"

#include <cstdint>

TRandom::TRandom() : engine_(std::mt19937::default_seed) {}

void TRandom::Seed(unsigned seed) { engine_.seed(seed); }

double TRandom::RandDouble() {
    // 53 random bits over 2^53: exact in a double and always below 1
    // (std::generate_canonical may round up to 1).
    const uint64_t high = engine_() >> 5;  // 27 bits
    const uint64_t low = engine_() >> 6;   // 26 bits
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}
