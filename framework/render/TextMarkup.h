#pragma once
// Inline markup of text graphics: <b>...</b> and
// <font color='rrggbbaa' size='n'>...</font>, nestable, and <img src='name'>,
// a picture of the data folder drawn in the line at the height of the text
// around it (an <img> without a source is dropped, with a line on stderr).
// Anything else that looks like a tag is kept as text, so a stray "<" never
// hides words; closing tags that match nothing open are dropped.
#include "framework/core/Geometry.h"

#include <string>
#include <vector>

struct TextStyle {
    bool bold = false;
    int size = 0;            // point size; 0 = the graphic's own
    bool hasColor = false;   // false = the graphic's colour
    TColor color;
    bool operator==(const TextStyle& o) const {
        return bold == o.bold && size == o.size && hasColor == o.hasColor && (!hasColor || color == o.color);
    }
};

struct TextSpan {
    std::string text;     // UTF-8, may hold line breaks
    TextStyle style;
    std::string picture;  // an inline picture's name (and no text)
};

namespace TextMarkup {
// The text as styled spans; without `markup` one span of the whole text.
std::vector<TextSpan> Parse(const std::string& text, bool markup);
// "rrggbbaa" or "rrggbb" (alpha ff), an optional leading '#'; false otherwise.
bool ParseColor(const std::string& hex, TColor& color);
}  // namespace TextMarkup
