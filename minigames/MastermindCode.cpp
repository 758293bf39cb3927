#include "minigames/MastermindCode.h"

MastermindCode GenerateMastermindCode(int colourCount, const std::function<double()>& draw) {
    const auto pick = [&] { return static_cast<int>(draw() * colourCount); };
    const int excluded = pick();
    MastermindCode code{};
    for (int& colour : code) {
        if (colourCount == 5) {
            colour = pick();
            continue;
        }
        do {
            colour = pick();
        } while (colour == excluded);
    }
    return code;
}
