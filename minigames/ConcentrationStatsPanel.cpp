/*
 * Supplies the texts, layout and figures of the results card, while the base class does the
 * drawing. The labels are read once in the constructor; the rows are put together on each request,
 * so they follow later changes to the figures.
 */
#include "minigames/ConcentrationStatsPanel.h"

#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"

namespace {
const TColor kBlueGrey(0.5f, 0.65f, 0.72f, 1);
const TColor kShadow(0, 0, 0, 1);
constexpr float kRowPitch = 33;
}  // namespace

ConcentrationStatsPanel::ConcentrationStatsPanel() {
    TXmlNode document;
    document.ParseFile(TStringTable::GetInstance()->LocalFile("messagestrings.xml"));
    const TXmlNode section = document.GetChild("statistics").GetChild("concentration");
    // The order is that of the rows in GetRows, which picks its labels by index.
    labels_ = {section.GetChildContent("goaltime"), section.GetChildContent("timetaken"),
               section.GetChildContent("hintsearned"), section.GetChildContent("totalhints")};
    title_ = section.GetChildContent("congrats");
}

void ConcentrationStatsPanel::CreateGraphics() {
    ResultsCardLayout layout;
    layout.titleX = 282;
    layout.titleY = 130;
    layout.titleColor = kBlueGrey;
    layout.titleShadow = ResultsCardLayout::Offset{2, 2};
    layout.labelX = 272;
    layout.valueX = 485;
    // One top for each of the four rows: 187, 220, 253 and 286.
    for (int i = 0; i < 4; ++i) layout.rowTops.push_back(187 + kRowPitch * i);
    layout.labelColor = kBlueGrey;
    layout.valueColor = kBlueGrey;
    layout.shadowColor = kShadow;
    // The labels' shadows fall to the left, the figures' straight down.
    layout.labelShadow = ResultsCardLayout::Offset{-2, 2};
    layout.valueShadow = ResultsCardLayout::Offset{0, 2};
    ResultsCard::CreateGraphics("GameStatistics/concentrationstatistics", layout);
}

void ConcentrationStatsPanel::Reset() {
    ResultsCard::Reset();
    // The figures are this class's own, so they are cleared here besides the base card's state.
    timeTaken_ = "0:00";
    hintsEarned_ = 0;
}

std::vector<ResultsCard::Row> ConcentrationStatsPanel::GetRows() const {
    // A timeless game has no goal, so the first row shows the "notapplicable" text, or "N/A" if
    // the table lacks it. Otherwise the goal is the fixed text 03:00.
    const bool timeless = GameProgress::Instance()->IsTimeless();
    return {
        {labels_[0], timeless ? TStringTable::GetInstance()->GetStringOr("notapplicable", "N/A") : str("03:00")},
        {labels_[1], timeTaken_},
        {labels_[2], str::format("%d", hintsEarned_)},
        {labels_[3], str::format("%d", ScoreManager::Instance()->GetHintCount())},
    };
}
