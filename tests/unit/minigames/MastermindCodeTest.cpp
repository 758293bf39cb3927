#include "minigames/MastermindCode.h"

#include "framework/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
// Draws that give the colour indices listed, in order (for N colours).
std::function<double()> scripted(std::vector<int> colours, int colourCount) {
    auto next = std::make_shared<std::size_t>(0);
    return [colours, colourCount, next] {
        const int colour = colours.at((*next)++);
        return (colour + 0.5) / colourCount;
    };
}
}  // namespace

TEST(MastermindCode, TheFirstDrawIsLeftOutBelowFiveColours) {
    // Four colours: colour 2 is drawn first, so every 2 after it is drawn again.
    EXPECT_EQ(GenerateMastermindCode(4, scripted({2, 0, 2, 2, 1, 3, 2, 3, 0}, 4)), (MastermindCode{0, 1, 3, 3, 0}));
    // Five colours: the first draw is made and thrown away; repeats stand.
    EXPECT_EQ(GenerateMastermindCode(5, scripted({4, 4, 4, 0, 1, 4}, 5)), (MastermindCode{4, 4, 0, 1, 4}));
}

TEST(MastermindCode, SeededCodesUseTheirPalette) {
    std::set<int> colours4, colours5;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        for (const int colourCount : {4, 5}) {
            TRandom random;
            random.Seed(seed);
            const MastermindCode code = GenerateMastermindCode(colourCount, [&random] { return random.RandDouble(); });
            const std::set<int> used(code.begin(), code.end());
            for (const int colour : code) {
                ASSERT_GE(colour, 0);
                ASSERT_LT(colour, colourCount);
            }
            if (colourCount == 4) {
                EXPECT_LE(used.size(), 3u) << "seed " << seed;
                colours4.insert(used.begin(), used.end());
            } else {
                colours5.insert(used.begin(), used.end());
            }
        }
    }
    // Over many games every colour takes its turn, the left-out one too.
    EXPECT_EQ(colours4.size(), 4u);
    EXPECT_EQ(colours5.size(), 5u);
}

// A retry within the same second seeds its draws as the game before did.
TEST(MastermindCode, ARetryNeverDealsTheCodeJustShown) {
    for (const int colourCount : {2, 3, 5}) {
        for (unsigned seed = 1; seed <= 50; ++seed) {
            TRandom shown;
            shown.Seed(seed);
            const MastermindCode previous = GenerateMastermindCode(colourCount, [&shown] { return shown.RandDouble(); });
            TRandom retry;
            retry.Seed(seed);
            const MastermindCode next =
                GenerateMastermindCodeUnlike(previous, colourCount, [&retry] { return retry.RandDouble(); });
            EXPECT_NE(next, previous) << colourCount << " colours, seed " << seed;
        }
    }
}
