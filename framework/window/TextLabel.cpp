/*
 * Keeps a text with its look and turns it into renderer graphics only when they are needed. Draw
 * gets its graphic from Graphic, which builds one for the current box size and reuses it until the
 * size changes. MeasureWidth uses a second graphic that is never drawn, so measuring leaves the
 * visible text alone. Setters pass text and colour on to the live graphic, while font, alignment
 * and markup are fixed at creation and so discard both graphics.
 */
#include "framework/window/TextLabel.h"

#include "framework/render/TextGraphic.h"
#include "framework/window/WidgetPaint.h"

TTextLabel::~TTextLabel() { Drop(); }

void TTextLabel::Drop() {
    if (graphic_) TTextGraphic::Destroy(graphic_);
    if (measure_) TTextGraphic::Destroy(measure_);
    // The label lives on after a setter calls this, and Graphic and MeasureWidth create only what
    // is null.
    graphic_ = nullptr;
    measure_ = nullptr;
}

void TTextLabel::SetText(const str& text) {
    if (text == text_) return;
    text_ = text;
    if (graphic_) graphic_->SetText(text_);
}

void TTextLabel::SetFont(const str& font, int size) {
    if (font == font_ && size == size_) return;
    font_ = font;
    size_ = size;
    Drop();
}

void TTextLabel::SetColor(const TColor& color) {
    color_ = color;
    if (graphic_) graphic_->SetColor(color_);
}

void TTextLabel::SetAlign(EAlign align, bool centreVertically) {
    // Only the horizontal alignment is built into the graphic; vertical centring is worked out at
    // each draw and needs no rebuild.
    if (align != align_) Drop();
    align_ = align;
    centreVertically_ = centreVertically;
}

void TTextLabel::SetMarkup(bool markup) {
    if (markup != markup_) Drop();
    markup_ = markup;
}

TTextGraphic* TTextLabel::Graphic(int width, int height) {
    if (graphic_ && (width != graphicWidth_ || height != graphicHeight_)) {
        TTextGraphic::Destroy(graphic_);
        graphic_ = nullptr;
    }
    if (!graphic_) {
        int flags = markup_ ? TTextGraphic::kMarkup : 0;
        if (align_ == kCenter) flags |= TTextGraphic::kCenter;
        if (align_ == kRight) flags |= TTextGraphic::kRight;
        const str font = font_.empty() ? str(widget_look::kFont) : font_;
        const int size = size_ > 0 ? size_ : widget_look::kFontSize;
        graphic_ = TTextGraphic::Create(text_, width, height, flags, font, size, color_);
        graphicWidth_ = width;
        graphicHeight_ = height;
    }
    return graphic_;
}

void TTextLabel::Draw(const TRect& rect, float alpha) {
    if (text_.empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
    TTextGraphic* graphic = Graphic(rect.Width(), rect.Height());
    if (!graphic) return;
    if (!centreVertically_) {
        graphic->Draw(rect, alpha);
        return;
    }
    TRect bounds;
    graphic->GetTextBounds(bounds);
    // Centres the visible text, not the graphic's box: in a rectangle 40 high, bounds with top 3
    // and height 20 give 10 - 3 = 7, which puts the text's top at 10.
    const int offset = (rect.Height() - bounds.Height()) / 2 - bounds.top;
    graphic->Draw(TRect(rect.left, rect.top + offset, rect.right, rect.bottom + offset), alpha);
}

int TTextLabel::MeasureWidth(const str& text) {
    if (text.empty()) return 0;
    if (!measure_) {
        const str font = font_.empty() ? str(widget_look::kFont) : font_;
        const int size = size_ > 0 ? size_ : widget_look::kFontSize;
        measure_ = TTextGraphic::Create(text, 4096, 256, 0, font, size, color_);
        if (!measure_) return 0;
    }
    // Measured against a trailing letter, so that trailing spaces count.
    const auto widthOf = [this](const str& sample) {
        measure_->SetText(sample);
        TRect bounds;
        measure_->GetTextBounds(bounds);
        return bounds.right;
    };
    // Taking the letter's own extent off leaves the text's advance: if the sample ends at 41 and
    // "x" alone at 9, the width is 32.
    return widthOf(text + "x") - widthOf("x");
}

int TTextLabel::LineHeight() {
    const int size = size_ > 0 ? size_ : widget_look::kFontSize;
    // A quarter of the size is added as spacing: size 20 gives 25.
    return size + size / 4;
}
