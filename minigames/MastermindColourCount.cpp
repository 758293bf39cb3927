#include "minigames/MastermindColourCount.h"

#include <algorithm>
#include <iostream>

int MastermindColourCount(const str& information) {
    const int named = information.to_int();
    const int count = std::clamp(named, kMastermindMinColours, kMastermindMaxColours);
    if (count != named) {
        std::cerr << "gameflow.xml: Mastermind colour count \"" << information << "\" is not " << kMastermindMinColours
                  << " to " << kMastermindMaxColours << "; playing with " << count << " colours\n";
    }
    return count;
}
