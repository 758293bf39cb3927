/*
 * Averages the centres into a middle point, then picks the centre whose offset from it has the
 * largest dot product with the direction.
 */
#include "minigames/SimonPadToward.h"

int SimonPadToward(const std::vector<TVec2>& centres, const TVec2& direction) {
    if (centres.empty()) return -1;
    TVec2 middle;
    for (const TVec2& centre : centres) middle = middle + centre;
    middle = middle * (1.0f / static_cast<float>(centres.size()));
    int best = 0;
    float bestReach = 0;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const TVec2 offset = centres[i] - middle;
        const float reach = offset.x * direction.x + offset.y * direction.y;
        // The first pad is taken unconditionally; after it, a tie keeps the lower index.
        if (i == 0 || reach > bestReach) {
            best = static_cast<int>(i);
            bestReach = reach;
        }
    }
    return best;
}
