#include "minigames/ConcentrationStatsPanel.h"

#include "gamekit/GameFont.h"
#include "framework/data/XmlNode.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"

#include <algorithm>

namespace {
const TColor kBlueGrey(0.5f, 0.65f, 0.72f, 1);
const TColor kShadow(0, 0, 0, 1);
constexpr int kTextSize = 32;
constexpr int kRowPitch = 33;
}  // namespace

ConcentrationStatsPanel::ConcentrationStatsPanel() {
    TXmlNode document;
    document.ParseFile("messagestrings.xml");
    const TXmlNode section = document.GetChild("statistics").GetChild("concentration");
    labels_ = {section.GetChildContent("goaltime"), section.GetChildContent("timetaken"),
               section.GetChildContent("hintsearned"), section.GetChildContent("totalhints")};
    title_ = section.GetChildContent("congrats");
}

ConcentrationStatsPanel::~ConcentrationStatsPanel() {
    if (text_) TTextGraphic::Destroy(text_);
}

void ConcentrationStatsPanel::CreateGraphics() {
    card_ = TTexture::Get("GameStatistics/concentrationstatistics", 0);
    if (text_) TTextGraphic::Destroy(text_);
    text_ = TTextGraphic::Create("", 500, 200, 0, kGameFont, kTextSize, kBlueGrey);
}

void ConcentrationStatsPanel::Reset() {
    running_ = false;
    elapsed_ = 0;
    timeTaken_ = "0:00";
    hintsEarned_ = 0;
}

bool ConcentrationStatsPanel::Tick(float deltaMs) {
    if (!running_) return false;
    const float before = elapsed_;
    elapsed_ += deltaMs / 1000;
    return before < zoomTime_ && zoomTime_ <= elapsed_;
}

std::array<ConcentrationStatsPanel::Row, ConcentrationStatsPanel::kRows> ConcentrationStatsPanel::GetRows() const {
    const bool timeless = GameProgress::Instance()->IsTimeless();
    return {{
        {labels_[0], timeless ? str("N/A") : str("03:00")},
        {labels_[1], timeTaken_},
        {labels_[2], str::format("%d", hintsEarned_)},
        {labels_[3], str::format("%d", ScoreManager::Instance()->GetHintCount())},
    }};
}

void ConcentrationStatsPanel::DrawText(const str& text, int x, int y, const TColor& color) {
    text_->SetText(text);
    text_->SetColor(color);
    text_->Draw(TPoint(x, y), kTextSize, 1, 0, 1, TTextureRef());
}

void ConcentrationStatsPanel::Draw() {
    if (!running_) return;
    const float scale = std::min(elapsed_ / zoomTime_, 1.0f);
    if (card_) card_->DrawSprite(400, 255, 1, scale, 0, 0);
    if (!IsZoomed() || !text_) return;
    const std::array<Row, kRows> rows = GetRows();
    for (int i = 0; i < kRows; ++i) {
        const int r = kRowPitch * i;
        const str& label = rows[static_cast<std::size_t>(i)].label;
        DrawText(label, 270, 189 + r, kShadow);
        DrawText(label, 272, 187 + r, kBlueGrey);
    }
    for (int i = 0; i < kRows; ++i) {
        const int r = kRowPitch * i;
        const str& value = rows[static_cast<std::size_t>(i)].value;
        DrawText(value, 485, 189 + r, kShadow);
        DrawText(value, 485, 187 + r, kBlueGrey);
    }
    DrawText(title_, 284, 132, kShadow);
    DrawText(title_, 282, 130, kBlueGrey);
}
