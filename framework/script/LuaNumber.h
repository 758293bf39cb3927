#pragma once
// The one rule for turning a script's number into an int, for every binding:
// truncation toward zero, clamped to the int range; NaN reads as 0. A plain
// cast is undefined for NaN and out-of-range values.
#include <climits>
#include <cmath>

inline int LuaNumberToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
