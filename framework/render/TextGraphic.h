#pragma once
// A block of text laid out in a box: wrapped to its width, with optional
// inline markup (<b>, <font color='rrggbbaa' size='n'>, <img src='name'>)
// and a vertical scroll.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/Texture.h"

class TTextGraphic {
public:
    enum EFlags {
        kMarkup = 1,     // interpret inline markup
        kCenter = 2,     // centre each line in the box
        kRight = 4,      // right-align each line
    };

    // `font` is a data-folder font name ("HiddenObject/UI/Font/arial.mvec");
    // it is mapped to an installed font through the font map.
    static TTextGraphic* Create(const str& text, int width, int height, int flags, const str& font,
                                int size, const TColor& color);
    static void Destroy(TTextGraphic* graphic);

    void SetText(const str& text);
    const str& GetText() const;
    void SetColor(const TColor& color);
    // Scroll by whole and fractional lines: the text moves up by lines x line
    // height (the lineHeight given to Draw, else GetLineHeight()).
    void SetVerticalScroll(float lines);
    // Lines `pixels` apart when drawn in a rectangle, whatever their sizes, so
    // that columns drawn side by side stay in step; this is then also the unit
    // of the vertical scroll. 0 (the default): each line its own height.
    void SetLinePitch(int pixels);
    // Lines drawn in a rectangle fade out over `pixels` at its top and bottom
    // edges (scrolling text that comes and goes softly); 0, the default, cuts
    // them at the edges.
    void SetEdgeFade(int pixels);

    // Draws the text with its top-left at `position`, lines `lineHeight`
    // apart (0: the font's own); `alpha` multiplies the colour's opacity;
    // `scale` enlarges the text from `position` (a zooming panel's text).
    // `flags` and `texture` are reserved (0, empty).
    void Draw(const TPoint& position, int lineHeight, float alpha = 1, int flags = 0, float scale = 1,
              TTextureRef texture = TTextureRef());
    // Draws the text laid out in `rect` (wrapped to its width, clipped to it).
    // A rectangle whose right or bottom edge is not beyond its left or top
    // edge only places the text: it then wraps at the graphic's width and is
    // not clipped.
    void Draw(const TRect& rect, float alpha = 1, int flags = 0, float scale = 1,
              TTextureRef texture = TTextureRef());

    // Bounds of the laid-out text relative to the box's top-left, lines at the
    // line pitch when one is set, else at their own heights; `which` is
    // reserved (1).
    void GetTextBounds(TRect& rect, int which = 1);
    // The font's own distance between lines (what lineHeight 0 uses, and the
    // unit of the vertical scroll when drawing in a rectangle).
    int GetLineHeight();

    struct Impl;

private:
    TTextGraphic() = default;
    ~TTextGraphic();
    Impl* impl_ = nullptr;
};
