#include "gamekit/ResultsCard.h"

#include "framework/render/TextFitLog.h"
#include "framework/render/TextGraphic.h"
#include "gamekit/GameFont.h"

#include <algorithm>
#include <cmath>

namespace {
// The brass moulding round every card picture; a value runs as far as the
// face inside it.
constexpr int kCardFrame = 17;

TTextGraphic* makeText(int size, const TColor& color) {
    return TTextGraphic::Create("", 500, 200, 0, kGameFont, size, color);
}

// The text as the graphic lays it out, against the room `box` it has on the
// card: the graphic itself is wide enough for any row, so without this a
// label running into its value would never show as too wide.
void recordFit(TTextGraphic& graphic, const str& text, int box) {
    graphic.SetText(text);
    TRect bounds;
    graphic.GetTextBounds(bounds);
    TextFitLog::Record({text.std(), bounds.right, box});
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

// The text's place and size follow the card's zoom, from the card's centre.
void ResultsCard::DrawText(TTextGraphic* graphic, const str& text, float x, float y, const TColor& color, int size,
                           const std::optional<ResultsCardLayout::Offset>& shadow) {
    const float scale = Scale();
    if (scale <= 0) return;
    const auto place = [&](float px, float py) {
        return TPoint(static_cast<int>(std::lround(kCardX + (px - kCardX) * scale)),
                      static_cast<int>(std::lround(layout_.cardY + (py - layout_.cardY) * scale)));
    };
    graphic->SetText(text);
    if (shadow) {
        graphic->SetColor(layout_.shadowColor);
        graphic->Draw(place(x + shadow->dx, y + shadow->dy), size, 1, 0, scale);
    }
    graphic->SetColor(color);
    graphic->Draw(place(x, y), size, 1, 0, scale);
}

float ResultsCard::Scale() const { return std::min(elapsed_ / kZoomSeconds, 1.0f); }

void ResultsCard::Draw() {
    if (!running_) return;
    if (card_) card_->DrawSprite(kCardX, layout_.cardY, 1, Scale(), 0, 0);
    if (!text_ || !title_) return;
    const std::vector<Row> rows = GetRows();
    const std::size_t shown = std::min(rows.size(), layout_.rowTops.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const float y = layout_.rowTops[i];
        DrawText(text_, rows[i].label, layout_.labelX, y, layout_.labelColor, layout_.textSize, layout_.labelShadow);
        DrawText(text_, rows[i].value, layout_.valueX, y, layout_.valueColor, layout_.textSize, layout_.valueShadow);
        recordFit(*text_, rows[i].label, static_cast<int>(layout_.valueX - layout_.labelX));
        if (card_ && card_->GetWidth() > 0) {
            const float faceRight = kCardX + card_->GetWidth() / 2.0f - kCardFrame;
            recordFit(*text_, rows[i].value, static_cast<int>(faceRight - layout_.valueX));
        }
    }
    DrawText(title_, GetTitle(), layout_.titleX, layout_.titleY, layout_.titleColor, layout_.titleSize,
             layout_.titleShadow);
}
