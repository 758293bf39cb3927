/*
 * Fills the shared results card with Mastermind's texts and figures. The labels are read once in
 * the constructor, CreateGraphics hands the base class the positions and colours, and GetRows
 * builds the rows from the current figures. The puzzle has to write `attempts` and `hintBonus`
 * before it starts the card.
 */
#include "minigames/MastermindStatsPanel.h"

#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"
#include "progress/ScoreManager.h"

namespace {
const TColor kBlueGrey(0.5f, 0.65f, 0.72f, 1);
const TColor kParchment(0.8f, 0.77f, 0.71f, 1);
const TColor kBlack(0, 0, 0, 1);
constexpr float kRowPitch = 33;
constexpr ResultsCardLayout::Offset kShadow{2, 2};
}  // namespace

MastermindStatsPanel::MastermindStatsPanel() {
    TXmlNode document;
    document.ParseFile(TStringTable::GetInstance()->LocalFile("messagestrings.xml"));
    const TXmlNode texts = document.GetChild("statistics").GetChild("mastermind");
    attemptsLabel_ = texts.GetChildContent("attempts");
    hintBonusLabel_ = texts.GetChildContent("hintbonus");
    hintsLeftLabel_ = texts.GetChildContent("hintleft");
    allText_ = texts.GetChildContent("all");
    congratulation_ = texts.GetChildContent("congrats");
}

void MastermindStatsPanel::CreateGraphics() {
    ResultsCardLayout layout;
    layout.titleX = 282;
    layout.titleY = 130;
    layout.titleColor = kBlueGrey;
    layout.titleShadow = kShadow;
    layout.labelX = 270;
    layout.valueX = 500;
    // Tops of the three rows, in the order GetRows returns them: 195, 228 and 261.
    layout.rowTops = {195, 195 + kRowPitch, 195 + 2 * kRowPitch};
    layout.labelColor = kBlueGrey;
    layout.valueColor = kParchment;
    layout.shadowColor = kBlack;
    layout.labelShadow = kShadow;
    layout.valueShadow = kShadow;
    ResultsCard::CreateGraphics("GameStatistics/mastermindstatistics", layout);
}

void MastermindStatsPanel::Reset() {
    ResultsCard::Reset();
    hintBonus = 0;
    attempts = 0;
}

std::vector<ResultsCard::Row> MastermindStatsPanel::GetRows() const {
    // 8 attempts show as "8", and 9 or more as the "all" text. The hints left are read from
    // ScoreManager on each call, so they are the bank's count at that moment and not a figure
    // stored with the card.
    return {
        {attemptsLabel_, attempts >= kAllAttempts ? allText_ : str::format("%d", attempts)},
        {hintBonusLabel_, str::format("%d", hintBonus)},
        {hintsLeftLabel_, str::format("%d", ScoreManager::Instance()->GetHintCount())},
    };
}
