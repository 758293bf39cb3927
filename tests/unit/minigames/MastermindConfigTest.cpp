/*
 * Gathers the settings of a Mastermind game from three files in a scratch folder: sounds and the
 * celebration from common.xml, award limits from settings.xml, and texts from messagestrings.xml.
 * The colour count passed to Read matters for the awards, which have a block for each count.
 * Absent files or blocks give empty texts and zeros.
 */
#include "minigames/MastermindConfig.h"

#include "tests/unit/support/ScratchDataFolder.h"

class MastermindConfigTest : public ScratchDataFolder {};

TEST_F(MastermindConfigTest, ReadsTheSectionsOfItsColourCount) {
    // Several elements land in fields of another name: HintsSfx in feedbackSound, bgSfx in music
    // and levelEndPfx in celebration.
    Write("common.xml", R"(<common><Mastermind>
        <PegPlacedSfx>peg.ogg</PegPlacedSfx><RevealSfx>reveal.ogg</RevealSfx><HintsSfx>hints.ogg</HintsSfx>
        <bgSfx>music.ogg</bgSfx><levelEndPfx>win.lua</levelEndPfx></Mastermind></common>)");
    // The block's name ends in the colour count, so Read(5) takes colors5. The two blocks differ
    // in all four values, so a mix-up would fail whichever field it touched.
    Write("settings.xml", R"(<settings><Mastermind>
        <colors4><noOfAttempts1>5</noOfAttempts1><noOfAttempts2>7</noOfAttempts2>
          <HintsAwardedSlot1>3</HintsAwardedSlot1><HintsAwardedSlot2>2</HintsAwardedSlot2></colors4>
        <colors5><noOfAttempts1>6</noOfAttempts1><noOfAttempts2>8</noOfAttempts2>
          <HintsAwardedSlot1>4</HintsAwardedSlot1><HintsAwardedSlot2>1</HintsAwardedSlot2></colors5>
        </Mastermind></settings>)");
    // The retry texts sit under messages, while the pin and result texts sit under mastermind;
    // both sections are needed.
    Write("messagestrings.xml", R"(<statistics>
        <messages><retryfailuretext>lost</retryfailuretext><retryheader>again?</retryheader>
          <retrysuccesstext>won</retrysuccesstext></messages>
        <mastermind><rightcolorrightpos>gold</rightcolorrightpos><rightcolorwrongpos>silver</rightcolorwrongpos>
          <win>open</win><loss>shut</loss></mastermind></statistics>)");

    const MastermindConfig config = MastermindConfig::Read(5);
    EXPECT_EQ(config.pegPlacedSound, "peg.ogg");
    EXPECT_EQ(config.revealSound, "reveal.ogg");
    EXPECT_EQ(config.feedbackSound, "hints.ogg");
    EXPECT_EQ(config.music, "music.ogg");
    EXPECT_EQ(config.celebration, "win.lua");
    EXPECT_EQ(config.awards.attemptsThreshold1, 6);
    EXPECT_EQ(config.awards.attemptsThreshold2, 8);
    EXPECT_EQ(config.awards.hintsAward1, 4);
    EXPECT_EQ(config.awards.hintsAward2, 1);
    EXPECT_EQ(config.rightPlaceText, "gold");
    EXPECT_EQ(config.wrongPlaceText, "silver");
    EXPECT_EQ(config.winText, "open");
    EXPECT_EQ(config.lossText, "shut");
    EXPECT_EQ(config.retryFailureText, "lost");
    EXPECT_EQ(config.retryHeader, "again?");
    EXPECT_EQ(config.retrySuccessText, "won");

    // The same files read for four colours give the first limit of the other block, 5 instead of
    // 6.
    EXPECT_EQ(MastermindConfig::Read(4).awards.attemptsThreshold1, 5);
    // No block for three colours: zero thresholds and awards.
    const MastermindAwardSettings none = MastermindConfig::Read(3).awards;
    EXPECT_EQ(none.attemptsThreshold1 + none.attemptsThreshold2 + none.hintsAward1 + none.hintsAward2, 0);
}

TEST_F(MastermindConfigTest, MissingFilesLeaveEmptyTextsAndZeros) {
    // Nothing was written in this test, so all three files are absent and Read still returns a
    // usable, empty configuration.
    const MastermindConfig config = MastermindConfig::Read(4);
    EXPECT_EQ(config.music, "");
    EXPECT_EQ(config.winText, "");
    EXPECT_EQ(config.retryHeader, "");
    EXPECT_EQ(config.awards.hintsAward1, 0);
}
