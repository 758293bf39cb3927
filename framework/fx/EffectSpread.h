#pragma once
// A value an effect script gives as a constant or as fRange(a, b): each
// particle draws its own value uniformly between the two ends.
#include "framework/core/Geometry.h"

#include <random>

using EffectRandom = std::mt19937;

inline float DrawUnit(EffectRandom& random) {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
}

struct NumberSpread {
    float lo = 0, hi = 0;
    NumberSpread() = default;
    NumberSpread(float value) : lo(value), hi(value) {}
    NumberSpread(float low, float high) : lo(low), hi(high) {}
    float Draw(EffectRandom& random) const { return lo == hi ? lo : lo + (hi - lo) * DrawUnit(random); }
};

struct VecSpread {
    TVec2 lo, hi;
    VecSpread() = default;
    VecSpread(TVec2 value) : lo(value), hi(value) {}
    VecSpread(TVec2 low, TVec2 high) : lo(low), hi(high) {}
    TVec2 Draw(EffectRandom& random) const {
        return {NumberSpread(lo.x, hi.x).Draw(random), NumberSpread(lo.y, hi.y).Draw(random)};
    }
};
