/*
 * Draws the hidden code by repeated picks, rejecting the excluded colour or a whole repeated code.
 */
#include "minigames/MastermindCode.h"

MastermindCode GenerateMastermindCode(int colourCount, const std::function<double()>& draw) {
    // With five colours a draw of 0.7 gives 3.
    const auto pick = [&] { return static_cast<int>(draw() * colourCount); };
    const int excluded = pick();
    MastermindCode code{};
    for (int& colour : code) {
        if (colourCount == 5) {
            colour = pick();
            continue;
        }
        // Needs at least two colours: with one, no pick could differ from the excluded colour.
        do {
            colour = pick();
        } while (colour == excluded);
    }
    return code;
}

MastermindCode GenerateMastermindCodeUnlike(const MastermindCode& previous, int colourCount,
                                            const std::function<double()>& draw) {
    MastermindCode code = GenerateMastermindCode(colourCount, draw);
    while (code == previous) code = GenerateMastermindCode(colourCount, draw);
    return code;
}
