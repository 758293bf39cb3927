#pragma once
// The ranges that scores, points, hints and clocks keep. Values read from
// data files and saved games are clamped into them, so that the sums the
// game makes of them (a score plus a find's points, a clock plus a frame)
// always fit in an int; the clock additions saturate as well.
#include <algorithm>
#include <cstdint>

namespace value_limits {
constexpr int kMaxScore = 999'999'999;        // a running score, and every part of it
constexpr int kMaxPoints = 1'000'000;         // one find, one bonus, one setting
constexpr int kMaxHints = 999;                // the hint bank
constexpr int kMaxClockMs = 24 * 3600 * 1000 - 1;  // a level clock stays below a day

inline int Clamp(int64_t value, int low, int high) {
    return static_cast<int>(std::clamp<int64_t>(value, low, high));
}
inline int ClampScore(int64_t value) { return Clamp(value, 0, kMaxScore); }
inline int ClampPoints(int64_t value) { return Clamp(value, 0, kMaxPoints); }
inline int ClampHints(int64_t value) { return Clamp(value, 0, kMaxHints); }
inline int ClampClock(int64_t value) { return Clamp(value, 0, kMaxClockMs); }
}  // namespace value_limits
