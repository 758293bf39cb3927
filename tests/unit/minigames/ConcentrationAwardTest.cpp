/*
 * Checks how a finished concentration game is rewarded: the elapsed time selects one of three
 * slots, each with its number of hints, and the hints earned then help decide whether a retry is
 * offered. The values are either set directly or read from a settings file in a scratch folder.
 */
#include "minigames/ConcentrationAward.h"

#include "tests/unit/support/ScratchDataFolder.h"

using ConcentrationAwardTest = ScratchDataFolder;

// A slot's limit belongs to it: 180000 still earns 3 and 180001 earns 2. Past the last limit there
// is nothing. In timeless play the elapsed time does not matter, as 10 and 900000 both earn 1.
TEST_F(ConcentrationAwardTest, HintsByTheFirstSlotTheTimeFallsIn) {
    ConcentrationAward award;
    award.timeSlots = {180000, 300000, 480000};
    award.hints = {3, 2, 1};
    const struct {
        int elapsed;
        bool timeless;
        int hints;
    } cases[] = {
        {0, false, 3},      {180000, false, 3}, {180001, false, 2}, {300000, false, 2},
        {300001, false, 1}, {480000, false, 1}, {480001, false, 0}, {10, true, 1},
        {900000, true, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(award.HintsFor(c.elapsed, c.timeless), c.hints) << c.elapsed << (c.timeless ? " timeless" : "");
    }
}

// On the first occurrence a retry needs fewer hints than the first slot awards, so with equal
// slots 0 is not a lesser finish. From the second on it is offered even for the best result.
TEST_F(ConcentrationAwardTest, RetryOfferedForALesserFinishAndFromTheSecondScreen) {
    ConcentrationAward award;
    award.hints = {3, 2, 1};
    ConcentrationAward even;  // the game's boards: every slot alike
    const struct {
        const ConcentrationAward* award;
        int earned, occurrence;
        bool retry;
    } cases[] = {
        {&award, 3, 1, false}, {&award, 2, 1, true}, {&award, 0, 1, true}, {&award, 3, 2, true},
        {&award, 3, 3, true},  {&even, 0, 1, false}, {&even, 0, 2, true},  {&even, 0, 3, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.award->OffersRetry(c.earned, c.occurrence), c.retry) << c.earned << " at " << c.occurrence;
    }
}

TEST_F(ConcentrationAwardTest, ReadsTheSettingsSection) {
    Write("settings.xml", R"(<settings><Concentration>
        <TimeSlot1>1000</TimeSlot1><TimeSlot2>2000</TimeSlot2><TimeSlot3>3000</TimeSlot3>
        <HintsAwardedSlot1>5</HintsAwardedSlot1><HintsAwardedSlot2>4</HintsAwardedSlot2>
        <HintsAwardedSlot3>2</HintsAwardedSlot3></Concentration></settings>)");
    const ConcentrationAward award = ConcentrationAward::Read();
    EXPECT_EQ(award.timeSlots, (std::array<int, 3>{1000, 2000, 3000}));
    EXPECT_EQ(award.hints, (std::array<int, 3>{5, 4, 2}));
}

// Without settings every finish earns 0 hints, which is the first slot's award.
TEST_F(ConcentrationAwardTest, MissingSettingsAwardNothing) {
    for (const char* settings : {"", "<settings><HintCount>3</HintCount></settings>"}) {
        // A file is written only for a non-empty entry, and that one has no Concentration section.
        if (*settings) Write("settings.xml", settings);
        const ConcentrationAward award = ConcentrationAward::Read();
        EXPECT_EQ(award.HintsFor(0, false), 0);
        EXPECT_EQ(award.HintsFor(5000, false), award.hints[0]);
        EXPECT_EQ(award.HintsFor(5000, true), 0);
    }
}
