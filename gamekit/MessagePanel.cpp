/*
 * Draws a zooming message panel whose picture and texts share one scale, taken from the time since
 * it was shown. SetPicture and SetHeader create the text graphics, Tick advances the zoom, and the
 * draw methods do nothing while the panel is hidden. Draw and DrawCentred record the picture's
 * centre, which every text is scaled about, so DrawHeader has to follow one of them in a frame.
 */
#include "gamekit/MessagePanel.h"

#include "gamekit/GameFont.h"

#include <algorithm>
#include <cmath>

namespace {
const TColor kPanelColor(0.5f, 0.65f, 0.72f, 1);
const TColor kShadowColor(0, 0, 0, 1);
constexpr int kShadowOffset = 2;
}  // namespace

MessagePanel::~MessagePanel() {
    for (TTextGraphic* graphic : {body_, centredBody_, headerText_}) {
        if (graphic) TTextGraphic::Destroy(graphic);
    }
}

void MessagePanel::SetPicture(const str& picture, int bodySize) {
    bodySize_ = bodySize;
    picture_ = TTexture::Get(picture);
    // Pointers to the members are walked here, and both are given new graphics just below, so no
    // destroyed one stays in use.
    for (TTextGraphic** graphic : {&body_, &centredBody_}) {
        if (*graphic) TTextGraphic::Destroy(*graphic);
    }
    // Created empty; DrawShadowed sets the text anew at each draw.
    body_ = TTextGraphic::Create("", kTextWidth, 200, 0, kGameFont, bodySize, kPanelColor);
    centredBody_ = TTextGraphic::Create("", kTextWidth, 200, TTextGraphic::kCenter, kGameFont, bodySize, kPanelColor);
}

void MessagePanel::SetHeader(const str& text, int headerSize) {
    header_ = text;
    headerSize_ = headerSize;
    if (headerText_) TTextGraphic::Destroy(headerText_);
    headerText_ = TTextGraphic::Create("", kTextWidth, 200, TTextGraphic::kCenter, kGameFont, headerSize, kPanelColor);
}

void MessagePanel::Hide() {
    shown_ = false;
    // The zoom is rewound here and not in Show, so a repeated Show on an open panel does not
    // restart it.
    elapsed_ = 0;
}

bool MessagePanel::Tick(int ms) {
    if (!shown_) return false;
    const bool before = elapsed_ < duration_;
    elapsed_ += ms / 1000.0f;
    // Only the tick that crosses the duration passes: going from 0.19 to 0.21 s returns true, the
    // next tick false.
    return before && elapsed_ >= duration_;
}

float MessagePanel::Scale() const { return std::min(elapsed_ / duration_, 1.0f); }

// The text's top-left scaled towards the picture's centre, the text itself
// scaled with the picture.
void MessagePanel::DrawShadowed(TTextGraphic* graphic, const str& text, int x, int y, int size) {
    const float scale = Scale();
    // Nothing has grown yet before the first tick, so no text is drawn.
    if (scale <= 0) return;
    const auto place = [&](int px, int py) {
        // With the centre at 400 and a scale of 0.5, a text at x 240 is drawn at 320.
        return TPoint(static_cast<int>(std::lround(pictureCentre_.x + (px - pictureCentre_.x) * scale)),
                      static_cast<int>(std::lround(pictureCentre_.y + (py - pictureCentre_.y) * scale)));
    };
    graphic->SetText(text);
    // The shadow goes first so that the coloured text covers it.
    graphic->SetColor(kShadowColor);
    graphic->Draw(place(x + kShadowOffset, y + kShadowOffset), size, 1, 0, scale, TTextureRef());
    graphic->SetColor(kPanelColor);
    graphic->Draw(place(x, y), size, 1, 0, scale, TTextureRef());
}

void MessagePanel::DrawPicture(float pictureX, float pictureY) {
    pictureCentre_ = TVec2(pictureX, pictureY);
    if (picture_) picture_->DrawSprite(pictureX, pictureY, 1, Scale(), 0, 0);
}

void MessagePanel::Draw(int textX, int textY, float pictureX, float pictureY, const str& text) {
    if (!shown_) return;
    DrawPicture(pictureX, pictureY);
    if (body_) DrawShadowed(body_, text, textX, textY, bodySize_);
}

void MessagePanel::DrawCentred(int textY, float pictureX, float pictureY, const str& text) {
    if (!shown_) return;
    DrawPicture(pictureX, pictureY);
    // The graphic centres its lines within its own width, so its box starts half that width left
    // of the picture's centre: 400 gives 230.
    const int left = static_cast<int>(std::lround(pictureX)) - kTextWidth / 2;
    if (centredBody_) DrawShadowed(centredBody_, text, left, textY, bodySize_);
}

void MessagePanel::DrawHeader(int y) {
    if (!shown_ || !headerText_) return;
    const int left = static_cast<int>(std::lround(pictureCentre_.x)) - kTextWidth / 2;
    DrawShadowed(headerText_, header_, left, y, headerSize_);
}
