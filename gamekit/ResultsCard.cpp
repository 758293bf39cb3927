#include "gamekit/ResultsCard.h"

#include "framework/render/TextGraphic.h"
#include "gamekit/GameFont.h"

#include <algorithm>

namespace {
TTextGraphic* makeText(int size, const TColor& color) {
    return TTextGraphic::Create("", 500, 200, 0, kGameFont, size, color);
}
}  // namespace

ResultsCard::~ResultsCard() { DestroyTexts(); }

void ResultsCard::DestroyTexts() {
    for (TTextGraphic** graphic : {&text_, &title_}) {
        if (*graphic) TTextGraphic::Destroy(*graphic);
        *graphic = nullptr;
    }
}

void ResultsCard::CreateGraphics(const str& picture, const ResultsCardLayout& layout) {
    layout_ = layout;
    card_ = TTexture::Get(picture, 0);
    DestroyTexts();
    text_ = makeText(layout_.textSize, layout_.labelColor);
    title_ = makeText(layout_.titleSize, layout_.titleColor);
}

void ResultsCard::Reset() {
    running_ = false;
    elapsed_ = 0;
}

bool ResultsCard::Tick(float deltaMs) {
    if (!running_) return false;
    const float before = elapsed_;
    elapsed_ += deltaMs / 1000;
    return before < kZoomSeconds && kZoomSeconds <= elapsed_;
}

void ResultsCard::DrawText(TTextGraphic* graphic, const str& text, float x, float y, const TColor& color, int size,
                           const std::optional<ResultsCardLayout::Offset>& shadow) {
    graphic->SetText(text);
    if (shadow) {
        graphic->SetColor(layout_.shadowColor);
        graphic->Draw(TPoint(static_cast<int>(x + shadow->dx), static_cast<int>(y + shadow->dy)), size);
    }
    graphic->SetColor(color);
    graphic->Draw(TPoint(static_cast<int>(x), static_cast<int>(y)), size);
}

void ResultsCard::Draw() {
    if (!running_) return;
    const float scale = std::min(elapsed_ / kZoomSeconds, 1.0f);
    if (card_) card_->DrawSprite(400, layout_.cardY, 1, scale, 0, 0);
    if (!IsZoomed() || !text_) return;
    const std::vector<Row> rows = GetRows();
    const std::size_t shown = std::min(rows.size(), layout_.rowTops.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const float y = layout_.rowTops[i];
        DrawText(text_, rows[i].label, layout_.labelX, y, layout_.labelColor, layout_.textSize, layout_.labelShadow);
        DrawText(text_, rows[i].value, layout_.valueX, y, layout_.valueColor, layout_.textSize, layout_.valueShadow);
    }
    DrawText(title_, GetTitle(), layout_.titleX, layout_.titleY, layout_.titleColor, layout_.titleSize,
             layout_.titleShadow);
}
