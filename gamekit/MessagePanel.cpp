#include "gamekit/MessagePanel.h"

#include "gamekit/GameFont.h"

#include <algorithm>

namespace {
const TColor kPanelColor(0.5f, 0.65f, 0.72f, 1);
const TColor kShadowColor(0, 0, 0, 1);
constexpr int kShadowOffset = 2;
}  // namespace

MessagePanel::~MessagePanel() {
    if (body_) TTextGraphic::Destroy(body_);
    if (headerText_) TTextGraphic::Destroy(headerText_);
}

void MessagePanel::SetPicture(const str& picture, int bodySize) {
    bodySize_ = bodySize;
    picture_ = TTexture::Get(picture);
    if (body_) TTextGraphic::Destroy(body_);
    body_ = TTextGraphic::Create("", 500, 200, 0, kGameFont, bodySize, kPanelColor);
}

void MessagePanel::SetHeader(const str& text, int flags, int headerSize) {
    header_ = text;
    headerSize_ = headerSize;
    if (headerText_) TTextGraphic::Destroy(headerText_);
    headerText_ = TTextGraphic::Create("", 500, 200, flags, kGameFont, headerSize, kPanelColor);
}

void MessagePanel::Hide() {
    shown_ = false;
    elapsed_ = 0;
}

bool MessagePanel::Tick(int ms) {
    if (!shown_) return false;
    const bool before = elapsed_ < duration_;
    elapsed_ += ms / 1000.0f;
    return before && elapsed_ >= duration_;
}

void MessagePanel::DrawShadowed(TTextGraphic* graphic, const str& text, int x, int y, int size) {
    graphic->SetText(text);
    graphic->SetColor(kShadowColor);
    graphic->Draw(TPoint(x + kShadowOffset, y + kShadowOffset), size, 1, 0, 1, TTextureRef());
    graphic->SetColor(kPanelColor);
    graphic->Draw(TPoint(x, y), size, 1, 0, 1, TTextureRef());
}

void MessagePanel::Draw(int textX, int textY, float pictureX, float pictureY, const str& text) {
    if (!shown_) return;
    const float scale = std::min(elapsed_ / duration_, 1.0f);
    if (picture_) picture_->DrawSprite(pictureX, pictureY, 1, scale, 0, 0);
    if (IsZoomed() && body_) DrawShadowed(body_, text, textX, textY, bodySize_);
}

void MessagePanel::DrawHeader(int x, int y) {
    if (!shown_ || !IsZoomed() || !headerText_) return;
    DrawShadowed(headerText_, header_, x, y, headerSize_);
}
