// The rules of Simon that carry numbers: pressing pads against the sequence,
// the milestone of each appearance and the hints a win earns.
#include "minigames/SimonMilestone.h"
#include "minigames/SimonSequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using Press = SimonSequence::Press;

// A press result in a form that can be compared, so a whole run of clicks is checked as one
// vector.
struct Outcome {
    Press press;
    int padToLight;
    bool operator==(const Outcome& o) const { return press == o.press && padToLight == o.padToLight; }
};

// Lets a failed comparison print its outcomes readably; the press kind shows as its number.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "{" << static_cast<int>(o.press) << ", " << o.padToLight << "}";
}
}  // namespace

TEST(SimonSequenceTest, EachRightClickLightsItsPadAndAWrongOneFails) {
    const Outcome lit0{Press::Accepted, 0}, lit1{Press::Accepted, 1}, lit2{Press::Accepted, 2},
        lit3{Press::Accepted, 3}, wrong{Press::Wrong, -1}, ignored{Press::Ignored, -1};
    const struct {
        std::vector<int> sequence;
        std::vector<int> clicks;
        std::vector<Outcome> outcomes;
        int entered;
    } cases[] = {
        {{2, 0, 3}, {2, 0, 3}, {lit2, lit0, lit3}, 3},
        {{1, 1}, {1, 1}, {lit1, lit1}, 2},
        {{2, 0}, {2, 1}, {lit2, wrong}, 1},
        {{3}, {0}, {wrong}, 0},
        // Once the whole sequence is in, further clicks count for nothing,
        // not even as mistakes.
        {{1}, {1, 1, 2}, {lit1, ignored, ignored}, 1},
    };
    for (const auto& c : cases) {
        SimonSequence sequence;
        for (int pad : c.sequence) sequence.Append(pad);
        std::vector<Outcome> outcomes;
        // For the sequence 2, 0 and the clicks 2, 1 the first click lights pad 2 and the second
        // gives Wrong with -1. The wrong click is not stored, so one pad stays entered.
        for (int pad : c.clicks) {
            const SimonSequence::PressResult result = sequence.PressPad(pad);
            outcomes.push_back({result.press, result.padToLight});
        }
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_EQ(sequence.GetInputLength(), c.entered);
        EXPECT_EQ(sequence.GetStep(), c.entered) << "each right click is one step lit";
    }
}

TEST(SimonSequenceTest, ClearingTheInputKeepsTheSequence) {
    SimonSequence sequence;
    sequence.Append(1);
    sequence.Append(2);
    sequence.PressPad(1);
    // The right click moved both the input and the step to 1, and a replay needs both back at 0.
    sequence.ClearInput();
    sequence.SetStep(0);
    EXPECT_EQ(sequence.GetPads(), (std::vector<int>{1, 2}));
    EXPECT_EQ(sequence.PressPad(1).press, Press::Accepted) << "the round starts again from the first pad";
    // Unlike ClearInput, this drops the pads as well as the input.
    sequence.Clear();
    EXPECT_EQ(sequence.GetLength(), 0);
    EXPECT_EQ(sequence.GetInputLength(), 0);
}

TEST(SimonMilestoneTest, LaterAppearancesAskForLongerSequencesAndPayMore) {
    const struct {
        int occurrence, milestone, award;
    } cases[] = {{1, 5, 1}, {2, 7, 1}, {3, 9, 2}, {4, 11, 2}};
    for (const auto& c : cases) {
        // The milestone starts at 5 and grows by 2 with each later appearance: the fourth asks for
        // 5 + 3 * 2 = 11.
        EXPECT_EQ(SimonMilestone(5, 2, c.occurrence), c.milestone) << c.occurrence;
        EXPECT_EQ(SimonHintAward(c.occurrence), c.award) << c.occurrence;
    }
    // The round that grows the sequence to milestone + 1 pads is the win.
    EXPECT_FALSE(IsSimonMilestoneReached(5, 5));
    EXPECT_TRUE(IsSimonMilestoneReached(6, 5));
    // The comparison is for equality, so a sequence that has already passed the winning length
    // does not count as a second win.
    EXPECT_FALSE(IsSimonMilestoneReached(7, 5));
}
