/*
 * Fills one settings object from three data files, each read by its own helper. The helpers write
 * separate fields, so their order does not matter. Read parses the files again on each call and
 * returns the result by value.
 */
#include "minigames/MastermindConfig.h"

#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"

namespace {
void readCommon(MastermindConfig& config) {
    TXmlNode document;
    document.ParseFile("common.xml");
    const TXmlNode names = document.GetChild("common").GetChild("Mastermind");
    config.pegPlacedSound = names.GetChildContent("PegPlacedSfx");
    config.revealSound = names.GetChildContent("RevealSfx");
    config.feedbackSound = names.GetChildContent("HintsSfx");
    config.music = names.GetChildContent("bgSfx");
    config.celebration = names.GetChildContent("levelEndPfx");
}

void readSettings(MastermindConfig& config, int colourCount) {
    TXmlNode document;
    document.ParseFile("settings.xml");
    // Without the file the awards keep their zeros. Every broken code then earns one hint, since
    // its attempts exceed both thresholds, and a retry is always offered.
    if (!document.HasChildren()) return;
    // Each colour count has its own element: 4 reads "colors4".
    const TXmlNode colours =
        document.GetChild("settings").GetChild("Mastermind").GetChild(str::format("colors%d", colourCount));
    MastermindAwardSettings& awards = config.awards;
    awards.attemptsThreshold1 = colours.GetChildContent("noOfAttempts1").to_int();
    awards.attemptsThreshold2 = colours.GetChildContent("noOfAttempts2").to_int();
    awards.hintsAward1 = colours.GetChildContent("HintsAwardedSlot1").to_int();
    awards.hintsAward2 = colours.GetChildContent("HintsAwardedSlot2").to_int();
}

void readTexts(MastermindConfig& config) {
    TXmlNode document;
    // The string table supplies the path of this file, while the other two are opened by plain
    // name.
    document.ParseFile(TStringTable::GetInstance()->LocalFile("messagestrings.xml"));
    const TXmlNode statistics = document.GetChild("statistics");
    const TXmlNode texts = statistics.GetChild("mastermind");
    config.rightPlaceText = texts.GetChildContent("rightcolorrightpos");
    config.wrongPlaceText = texts.GetChildContent("rightcolorwrongpos");
    config.winText = texts.GetChildContent("win");
    config.lossText = texts.GetChildContent("loss");
    // The retry texts sit beside the "mastermind" element, not inside it.
    const TXmlNode messages = statistics.GetChild("messages");
    config.retryFailureText = messages.GetChildContent("retryfailuretext");
    config.retryHeader = messages.GetChildContent("retryheader");
    config.retrySlowText = messages.GetChildContent("retryslowtext");
    config.retrySuccessText = messages.GetChildContent("retrysuccesstext");
}
}  // namespace

// Only the awards depend on the colour count.
MastermindConfig MastermindConfig::Read(int colourCount) {
    MastermindConfig config;
    readCommon(config);
    readSettings(config, colourCount);
    readTexts(config);
    return config;
}
