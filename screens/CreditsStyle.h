#pragma once
// The credits window's style values (the `style` table of its layout entry).
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"

class TWindowStyle;

struct CreditsStyle {
    // Used in place of a period or a font size that is not positive.
    static constexpr unsigned kDefaultPeriod = 60000;
    static constexpr int kDefaultFontSize = 16;

    // Reads the keys; a period ("time") or font size ("fontsize") that is
    // not positive is refused with one line on stderr naming the script.
    static CreditsStyle Read(const TWindowStyle& style);

    float adjustment = 0.5f;           // "adjustment": scale of the scroll distance
    unsigned period = kDefaultPeriod;  // "time", ms: one scroll cycle
    unsigned introPause = 0;           // "intropause", ms: before scrolling starts
    int columnGap = 0;                 // "columngap", pixels
    int columnWidth = 0;               // "columnwidth", pixels
    int headingSize = 0;               // "headerSize": point size of headings
    str font;                          // "font"
    int fontSize = kDefaultFontSize;   // "fontsize"
    TColor fontColour{1, 1, 1, 1};     // "fontcolor"
    str headingColour = "ffffffff";    // "headercolor", as the markup writes it
    str file;                          // "file": the credits text
    str where;                         // the layout entry, for messages
};
