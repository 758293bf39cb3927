/*
 * Supplies the Simon wording, layout and figures to the shared results card. The labels are read
 * once at construction and kept; the figures are turned into text each time the rows are asked
 * for.
 */
#include "minigames/SimonStatsPanel.h"

#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"
#include "progress/ScoreManager.h"

namespace {
const TColor kSimonBlueGrey(0.51f, 0.65f, 0.72f, 1);
const TColor kParchment(0.8f, 0.77f, 0.71f, 1);
const TColor kBlack(0, 0, 0, 1);
}  // namespace

SimonStatsPanel::SimonStatsPanel() {
    TXmlNode document;
    document.ParseFile(TStringTable::GetInstance()->LocalFile("messagestrings.xml"));
    const TXmlNode texts = document.GetChild("statistics").GetChild("simon");
    hintsEarnedLabel_ = texts.GetChildContent("hintsearned");
    roundsCompletedLabel_ = texts.GetChildContent("roundscompleted");
    totalHintsLabel_ = texts.GetChildContent("totalhints");
    congratulations_ = texts.GetChildContent("congratulations");
}

void SimonStatsPanel::CreateGraphics() {
    ResultsCardLayout layout;
    layout.cardY = 260;
    layout.titleX = 280;
    layout.titleY = 135;
    layout.titleSize = 32;
    layout.titleColor = kSimonBlueGrey;
    layout.labelX = 255;
    layout.valueX = 490;
    // One top for each of the three rows from GetRows; a row added there needs a top here too.
    layout.rowTops = {207, 240, 275};
    layout.textSize = 24;
    layout.labelColor = kSimonBlueGrey;
    layout.valueColor = kParchment;
    layout.shadowColor = kBlack;
    layout.labelShadow = ResultsCardLayout::Offset{2, 2};
    ResultsCard::CreateGraphics("Simon/UI/simonstastics", layout);
}

// The game must set both figures again after this, since they go back to 0 along with the card.
void SimonStatsPanel::Reset() {
    ResultsCard::Reset();
    hintsEarned = 0;
    roundsCompleted = 0;
}

// The first two figures are the fields the game fills in, while the total is read from the score
// manager on each call, so it includes whatever has been banked by then.
std::vector<ResultsCard::Row> SimonStatsPanel::GetRows() const {
    return {
        {hintsEarnedLabel_, str::format("%d", hintsEarned)},
        {roundsCompletedLabel_, str::format("%d", roundsCompleted)},
        {totalHintsLabel_, str::format("%d", ScoreManager::Instance()->GetHintCount())},
    };
}
