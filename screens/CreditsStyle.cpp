/*
 * Turns the window's style table into a CreditsStyle value, falling back to a given default where
 * a key is absent, and reporting a period or font size that cannot be used.
 */
#include "screens/CreditsStyle.h"

#include "framework/core/Warning.h"
#include "framework/window/WindowStyle.h"
#include "screens/CreditsColumns.h"


namespace {
void refuse(const str& where, const char* key, int value, long fallback) {
    Warn(str::format("%s: credits style \"%s\" is %d, it must be above 0; using %ld", where.c_str(), key, value,
                     fallback));
}
}  // namespace

CreditsStyle CreditsStyle::Read(const TWindowStyle& style) {
    CreditsStyle credits;
    // Set before the other keys, because the refusals below name it in their message.
    credits.where = style.GetSource().empty() ? str("credits window") : style.GetSource();
    credits.adjustment = style.GetNumber("adjustment", 0.5f);
    // An absent key reads as 0 here, so it is reported too, and the period keeps its initial
    // 60000.
    const int period = style.GetInt("time", 0);
    if (period > 0) {
        credits.period = static_cast<unsigned>(period);
    } else {
        refuse(credits.where, "time", period, kDefaultPeriod);
    }
    credits.introPause = static_cast<unsigned>(style.GetInt("intropause", 0));
    credits.columnGap = style.GetInt("columngap", 0);
    credits.columnWidth = style.GetInt("columnwidth", 0);
    credits.headingSize = style.GetInt("headerSize", 0);
    credits.font = style.GetString("font", "");
    // The fraction is dropped before the check: 12.7 becomes 12, while 0.5 becomes 0 and is
    // refused.
    const int fontSize = static_cast<int>(style.GetNumber("fontsize", kDefaultFontSize));
    if (fontSize > 0) {
        credits.fontSize = fontSize;
    } else {
        refuse(credits.where, "fontsize", fontSize, kDefaultFontSize);
    }
    credits.fontColour = style.GetColor("fontcolor", TColor(1, 1, 1, 1));
    credits.headingColour = CreditsColumns::ColourText(style.GetColor("headercolor", TColor(1, 1, 1, 1)));
    credits.file = style.GetString("file", "");
    return credits;
}
