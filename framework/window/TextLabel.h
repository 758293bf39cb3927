#pragma once
// A line or block of text drawn in a rectangle: the part of TText and of a
// button's label that talks to the renderer. The text graphic is made when
// first drawn and made again when the box changes size.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"

class TTextGraphic;

class TTextLabel {
public:
    enum EAlign { kLeft, kCenter, kRight };

    TTextLabel() = default;
    ~TTextLabel();
    TTextLabel(const TTextLabel&) = delete;
    TTextLabel& operator=(const TTextLabel&) = delete;

    void SetText(const str& text);
    const str& GetText() const { return text_; }
    void SetFont(const str& font, int size);
    void SetColor(const TColor& color);
    void SetAlign(EAlign align, bool centreVertically);
    void SetMarkup(bool markup);

    void Draw(const TRect& rect, float alpha = 1);
    // Width in pixels of `text` in this label's font (for a caret).
    int MeasureWidth(const str& text);
    // Height of one line of this label's font.
    int LineHeight();

private:
    TTextGraphic* Graphic(int width, int height);
    void Drop();

    str text_;
    str font_;
    int size_ = 0;
    TColor color_ = TColor(1, 1, 1, 1);
    EAlign align_ = kLeft;
    bool centreVertically_ = false;
    bool markup_ = false;
    TTextGraphic* graphic_ = nullptr;
    TTextGraphic* measure_ = nullptr;
    int graphicWidth_ = 0;
    int graphicHeight_ = 0;
};
