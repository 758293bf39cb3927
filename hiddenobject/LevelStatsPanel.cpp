#include "hiddenobject/LevelStatsPanel.h"

#include "gamekit/GameFont.h"
#include "hiddenobject/LevelTimeText.h"
#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"
#include "framework/window/WindowStyle.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"

#include <algorithm>

namespace {
const TColor kBlueGrey(131 / 255.0f, 167 / 255.0f, 184 / 255.0f, 1);
const TColor kParchment(204 / 255.0f, 198 / 255.0f, 183 / 255.0f, 1);
const TColor kBlack(0, 0, 0, 1);

str label(const char* key) { return TStringTable::GetInstance()->GetString(key, "", "", "", "", ""); }
str number(int value) { return str::format(" %d", value); }

TTextGraphic* makeText(int size, const TColor& color) {
    return TTextGraphic::Create("", 500, 200, 0, kGameFont, size, color);
}
}  // namespace

LevelStatsPanel::LevelStatsPanel() : LevelStatsPanel(GameFlowController::Instance()->GetCurrentInformation()) {}

LevelStatsPanel::LevelStatsPanel(const str& levelFile) {
    TXmlNode document;
    document.ParseFile(levelFile);
    goalTime_ = document.GetChild("Level").GetChildContent("LevelTime").to_int();
}

LevelStatsPanel::~LevelStatsPanel() {
    for (TTextGraphic* graphic : {labels_, title_, values_, shadow_}) {
        if (graphic) TTextGraphic::Destroy(graphic);
    }
}

void LevelStatsPanel::CreateGraphics(const TWindowStyle& style) {
    card_ = TTexture::Get("GameStatistics/gamestatistics", 0);
    dataLeft_ = style.GetNumber("dataLeft", 300);
    valuesLeft_ = style.GetNumber("valuesLeft", 460);
    dataWidth_ = style.GetNumber("dataWidth", 33.5f);
    dataTop_ = style.GetNumber("dataTop", 170);
    headerTop_ = style.GetNumber("headerTop", 95);
    headerLeft_ = style.GetNumber("headerLeft", 300);
    headerSize_ = style.GetInt("headerSize", 32);
    dataSize_ = style.GetInt("dataSize", 30);
    headerColor_ = style.GetColor("headerColor", kBlueGrey);
    dataColor_ = style.GetColor("dataColor", kBlueGrey);
    valueColor_ = style.GetColor("valueColor", kParchment);
    shadowColor_ = style.GetColor("shadowColor", kBlack);
    labels_ = makeText(dataSize_, dataColor_);
    title_ = makeText(headerSize_, headerColor_);
    values_ = makeText(dataSize_, valueColor_);
    shadow_ = makeText(dataSize_, shadowColor_);
}

bool LevelStatsPanel::Tick(float deltaMs) {
    if (!running) return false;
    const float before = elapsed_;
    elapsed_ += deltaMs / 1000;
    return before < zoomTime_ && zoomTime_ <= elapsed_;
}

std::vector<LevelStatsPanel::Row> LevelStatsPanel::GetRows() const {
    const GameProgress* progress = GameProgress::Instance();
    const ScoreManager* score = ScoreManager::Instance();
    const bool timeless = progress->IsTimeless();
    return {
        {label("goaltime"), timeless ? str(" N/A") : GoalTimeText(goalTime_)},
        {label("timetaken"), timeless ? str(" N/A") : TakenTimeText(timeTaken)},
        {label(timeless ? "penalty" : "timebonus"), number(timeless ? progress->GetPenalty() : progress->GetTimeBonus())},
        {label("levelscore"), number(progress->GetLevelScore())},
        {label("quickbonus"), number(progress->GetQuickBonus())},
        {label("totalscore"), number(score->GetScore())},
        {label("hintsused"), number(progress->GetHintsUsed())},
        {label("hintsleft"), number(score->GetHintCount())},
    };
}

void LevelStatsPanel::DrawText(TTextGraphic* graphic, const str& text, float x, float y, const TColor& color,
                               int size) {
    graphic->SetText(text);
    graphic->SetColor(color);
    graphic->Draw(TPoint(static_cast<int>(x), static_cast<int>(y)), size, 1, 0, 1, TTextureRef());
}

void LevelStatsPanel::Draw() {
    if (!running) return;
    const float scale = std::min(elapsed_ / zoomTime_, 1.0f);
    if (card_) card_->DrawSprite(400, 255, 1, scale, 0, 0);
    if (!IsZoomed() || !labels_) return;
    const std::vector<Row> rows = GetRows();
    for (int i = 0; i < kRows; ++i) {
        const float y = dataTop_ + i * dataWidth_;
        const Row& row = rows[static_cast<std::size_t>(i)];
        DrawText(shadow_, row.label, dataLeft_ - 1, y + 2, shadowColor_, dataSize_);
        DrawText(labels_, row.label, dataLeft_, y, dataColor_, dataSize_);
        DrawText(shadow_, row.value, valuesLeft_ - 1, y + 2, shadowColor_, dataSize_);
        DrawText(values_, row.value, valuesLeft_, y, valueColor_, dataSize_);
    }
    const str title = label("levelcomplete");
    DrawText(title_, title, headerLeft_ - 1, headerTop_ + 2, shadowColor_, headerSize_);
    DrawText(title_, title, headerLeft_, headerTop_, headerColor_, headerSize_);
}
