/*
 * Supplies a results card with the figures of a finished scene. Construction takes the goal time
 * from a level file, CreateGraphics turns the window style into a layout for the base class, and
 * GetTitle and GetRows deliver the text. GetRows asks the progress and score singletons afresh at
 * each call, whereas the goal time stays as constructed and timeTaken is whatever the owner last
 * wrote, so the owner must set it before the rows are fetched.
 */
#include "hiddenobject/LevelStatsPanel.h"

#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"
#include "framework/window/WindowStyle.h"
#include "hiddenobject/LevelTimeText.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"

namespace {
const TColor kBlueGrey(131 / 255.0f, 167 / 255.0f, 184 / 255.0f, 1);
const TColor kParchment(204 / 255.0f, 198 / 255.0f, 183 / 255.0f, 1);
const TColor kBlack(0, 0, 0, 1);
// Must equal the number of rows GetRows returns, since CreateGraphics makes one row top for each.
constexpr int kRows = 8;
constexpr ResultsCardLayout::Offset kShadow{-1, 2};

str label(const char* key) { return TStringTable::GetInstance()->GetString(key, "", "", "", "", ""); }
// The leading space matches the one in number() and in the time texts, so values in the column
// begin alike.
str notApplicable() { return " " + TStringTable::GetInstance()->GetStringOr("notapplicable", "N/A"); }
str number(int value) { return str::format(" %d", value); }
}  // namespace

LevelStatsPanel::LevelStatsPanel() : LevelStatsPanel(GameFlowController::Instance()->GetCurrentInformation()) {}

LevelStatsPanel::LevelStatsPanel(const str& levelFile) {
    TXmlNode document;
    document.ParseFile(levelFile);
    goalTime_ = document.GetChild("Level").GetChildContent("LevelTime").to_int();
}

void LevelStatsPanel::CreateGraphics(const TWindowStyle& style) {
    ResultsCardLayout layout;
    layout.titleX = style.GetNumber("headerLeft", 300);
    layout.titleY = style.GetNumber("headerTop", 95);
    layout.titleSize = style.GetInt("headerSize", 32);
    layout.titleColor = style.GetColor("headerColor", kBlueGrey);
    layout.titleShadow = kShadow;
    layout.labelX = style.GetNumber("dataLeft", 300);
    layout.valueX = style.GetNumber("valuesLeft", 460);
    const float top = style.GetNumber("dataTop", 170);
    // The style's "dataWidth" is used as the vertical distance from one row to the next.
    const float pitch = style.GetNumber("dataWidth", 33.5f);
    // With the default style the tops run 170, 203.5, 237 and so on, to 404.5 for the eighth row.
    for (int i = 0; i < kRows; ++i) layout.rowTops.push_back(top + i * pitch);
    layout.textSize = style.GetInt("dataSize", 30);
    layout.labelColor = style.GetColor("dataColor", kBlueGrey);
    layout.valueColor = style.GetColor("valueColor", kParchment);
    layout.shadowColor = style.GetColor("shadowColor", kBlack);
    layout.labelShadow = kShadow;
    layout.valueShadow = kShadow;
    ResultsCard::CreateGraphics("GameStatistics/gamestatistics", layout);
}

str LevelStatsPanel::GetTitle() const { return label("levelcomplete"); }

std::vector<ResultsCard::Row> LevelStatsPanel::GetRows() const {
    const GameProgress* progress = GameProgress::Instance();
    const ScoreManager* score = ScoreManager::Instance();
    // Read once for the whole list, so that the third row's label and value agree. Timeless play
    // replaces entries but keeps the row count.
    const bool timeless = progress->IsTimeless();
    return {
        {label("goaltime"), timeless ? notApplicable() : GoalTimeText(goalTime_)},
        {label("timetaken"), timeless ? notApplicable() : TakenTimeText(timeTaken)},
        {label(timeless ? "penalty" : "timebonus"), number(timeless ? progress->GetPenalty() : progress->GetTimeBonus())},
        {label("levelscore"), number(progress->GetLevelScore())},
        {label("quickbonus"), number(progress->GetQuickBonus())},
        {label("totalscore"), number(score->GetScore())},
        {label("hintsused"), number(progress->GetHintsUsed())},
        {label("hintsleft"), number(score->GetHintCount())},
    };
}
