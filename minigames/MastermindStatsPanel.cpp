#include "minigames/MastermindStatsPanel.h"

#include "gamekit/GameFont.h"
#include "framework/data/XmlNode.h"
#include "progress/ScoreManager.h"

#include <algorithm>

namespace {
const TColor kBlueGrey(0.5f, 0.65f, 0.72f, 1);
const TColor kParchment(0.8f, 0.77f, 0.71f, 1);
const TColor kBlack(0, 0, 0, 1);
constexpr int kTextSize = 32;
constexpr int kRowPitch = 33;
}  // namespace

MastermindStatsPanel::MastermindStatsPanel() {
    TXmlNode document;
    document.ParseFile("messagestrings.xml");
    const TXmlNode texts = document.GetChild("statistics").GetChild("mastermind");
    attemptsLabel_ = texts.GetChildContent("attempts");
    hintBonusLabel_ = texts.GetChildContent("hintbonus");
    hintsLeftLabel_ = texts.GetChildContent("hintleft");
    allText_ = texts.GetChildContent("all");
    congratulation_ = texts.GetChildContent("congrats");
}

MastermindStatsPanel::~MastermindStatsPanel() {
    if (text_) TTextGraphic::Destroy(text_);
}

void MastermindStatsPanel::CreateGraphics() {
    card_ = TTexture::Get("GameStatistics/mastermindstatistics", 0);
    if (text_) TTextGraphic::Destroy(text_);
    text_ = TTextGraphic::Create("", 500, 200, 0, kGameFont, kTextSize, kBlueGrey);
}

void MastermindStatsPanel::Reset() {
    running_ = false;
    elapsed_ = 0;
    hintBonus = 0;
    attempts = 0;
}

bool MastermindStatsPanel::Tick(float deltaMs) {
    if (!running_) return false;
    const float before = elapsed_;
    elapsed_ += deltaMs / 1000;
    return before < zoomTime_ && zoomTime_ <= elapsed_;
}

std::vector<MastermindStatsPanel::Row> MastermindStatsPanel::GetRows() const {
    return {
        {attemptsLabel_, attempts >= kAllAttempts ? allText_ : str::format("%d", attempts)},
        {hintBonusLabel_, str::format("%d", hintBonus)},
        {hintsLeftLabel_, str::format("%d", ScoreManager::Instance()->GetHintCount())},
    };
}

void MastermindStatsPanel::DrawText(const str& text, int x, int y, const TColor& color) {
    text_->SetText(text);
    text_->SetColor(color);
    text_->Draw(TPoint(x, y), kTextSize, 1, 0, 1, TTextureRef());
}

void MastermindStatsPanel::Draw() {
    if (!running_) return;
    const float scale = std::min(elapsed_ / zoomTime_, 1.0f);
    if (card_) card_->DrawSprite(400, 255, 1, scale, 0, 0);
    if (!IsZoomed() || !text_) return;
    DrawText(congratulation_, 284, 132, kBlack);
    DrawText(congratulation_, 282, 130, kBlueGrey);
    const std::vector<Row> rows = GetRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = kRowPitch * static_cast<int>(i);
        DrawText(rows[i].label, 272, 197 + r, kBlack);
        DrawText(rows[i].label, 270, 195 + r, kBlueGrey);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = kRowPitch * static_cast<int>(i);
        DrawText(rows[i].value, 502, 197 + r, kBlack);
        DrawText(rows[i].value, 500, 195 + r, kParchment);
    }
}
