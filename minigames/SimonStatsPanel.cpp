#include "minigames/SimonStatsPanel.h"

#include "gamekit/GameFont.h"
#include "framework/data/XmlNode.h"
#include "progress/ScoreManager.h"

#include <algorithm>

namespace {
const TColor kSimonBlueGrey(0.51f, 0.65f, 0.72f, 1);
const TColor kParchment(0.8f, 0.77f, 0.71f, 1);
const TColor kBlack(0, 0, 0, 1);
constexpr int kTextSize = 24;
constexpr int kTitleSize = 32;
constexpr float kCardY = 260;

struct RowPlace {
    int labelX, labelY, valueX;
};
// The label's shadow lies 2 px right of and below the label.
constexpr RowPlace kRowPlaces[] = {{255, 207, 490}, {255, 240, 490}, {255, 275, 490}};
}  // namespace

SimonStatsPanel::SimonStatsPanel() {
    TXmlNode document;
    document.ParseFile("messagestrings.xml");
    const TXmlNode texts = document.GetChild("statistics").GetChild("simon");
    hintsEarnedLabel_ = texts.GetChildContent("hintsearned");
    roundsCompletedLabel_ = texts.GetChildContent("roundscompleted");
    totalHintsLabel_ = texts.GetChildContent("totalhints");
    congratulations_ = texts.GetChildContent("congratulations");
}

SimonStatsPanel::~SimonStatsPanel() {
    for (TTextGraphic* graphic : {text_, title_}) {
        if (graphic) TTextGraphic::Destroy(graphic);
    }
}

void SimonStatsPanel::CreateGraphics() {
    card_ = TTexture::Get("Simon/UI/simonstastics", 0);
    text_ = TTextGraphic::Create("", 500, 200, 0, kGameFont, kTextSize, kSimonBlueGrey);
    title_ = TTextGraphic::Create(congratulations_, 500, 200, 0, kGameFont, kTitleSize, kSimonBlueGrey);
}

void SimonStatsPanel::Reset() {
    running = false;
    elapsed_ = 0;
    hintsEarned = 0;
    roundsCompleted = 0;
}

bool SimonStatsPanel::Tick(float deltaMs) {
    if (!running) return false;
    const float before = elapsed_;
    elapsed_ += deltaMs / 1000;
    return before < zoomTime_ && zoomTime_ <= elapsed_;
}

std::vector<SimonStatsPanel::Row> SimonStatsPanel::GetRows() const {
    return {
        {hintsEarnedLabel_, str::format("%d", hintsEarned)},
        {roundsCompletedLabel_, str::format("%d", roundsCompleted)},
        {totalHintsLabel_, str::format("%d", ScoreManager::Instance()->GetHintCount())},
    };
}

void SimonStatsPanel::DrawText(const str& text, int x, int y, const TColor& color) {
    text_->SetText(text);
    text_->SetColor(color);
    text_->Draw(TPoint(x, y), kTextSize, 1, 0, 1, TTextureRef());
}

void SimonStatsPanel::Draw() {
    if (!running) return;
    const float scale = std::min(elapsed_ / zoomTime_, 1.0f);
    if (card_) card_->DrawSprite(400, kCardY, 1, scale, 0, 0);
    if (!IsZoomed() || !text_) return;
    const std::vector<Row> rows = GetRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowPlace& place = kRowPlaces[i];
        DrawText(rows[i].label, place.labelX + 2, place.labelY + 2, kBlack);
        DrawText(rows[i].label, place.labelX, place.labelY, kSimonBlueGrey);
        DrawText(rows[i].value, place.valueX, place.labelY, kParchment);
    }
    title_->Draw(TPoint(280, 135), kTitleSize, 1, 0, 1, TTextureRef());
}
