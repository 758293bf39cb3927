/*
 * Clamps the count and warns when that changed it: 7 plays as 5 and 1 as 2, so the code generator
 * is never handed fewer than two colours.
 */
#include "minigames/MastermindColourCount.h"

#include "framework/core/Warning.h"

#include <algorithm>

int MastermindColourCount(const str& information) {
    const int named = information.to_int();
    const int count = std::clamp(named, kMastermindMinColours, kMastermindMaxColours);
    if (count != named) {
        Warn(str::format("gameflow.xml: Mastermind colour count \"%s\" is not %d to %d; playing with %d colours",
                         information.c_str(), kMastermindMinColours, kMastermindMaxColours, count));
    }
    return count;
}
