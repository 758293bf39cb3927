// Inline markup of text graphics, including what malformed markup gives.
#include "framework/render/TextMarkup.h"

#include <gtest/gtest.h>

namespace {
// A compact picture of the spans: text, then [b] for bold, [s=n] for a size,
// [c=rrggbbaa] for a colour; spans separated by '|'.
std::string describe(const std::vector<TextSpan>& spans) {
    std::string out;
    for (const TextSpan& span : spans) {
        // The bar goes in only when something is already written, so an empty first span leaves no
        // trace.
        if (!out.empty()) out += "|";
        out += span.text;
        if (span.style.bold) out += "[b]";
        // Size 0 stands for no size set by the markup.
        if (span.style.size) out += "[s=" + std::to_string(span.style.size) + "]";
        // A flag of its own tells an unset colour from one set to any value, transparent black
        // included.
        if (span.style.hasColor) {
            char hex[16];
            // Channels run from 0 to 1; adding 0.5 before the cast rounds to the nearest step, so
            // 128 / 255 comes back as 80 and not as 7f through a float error. Eight digits and the
            // end mark fit the buffer.
            std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", static_cast<int>(span.style.color.r * 255 + 0.5f),
                          static_cast<int>(span.style.color.g * 255 + 0.5f),
                          static_cast<int>(span.style.color.b * 255 + 0.5f),
                          static_cast<int>(span.style.color.a * 255 + 0.5f));
            out += std::string("[c=") + hex + "]";
        }
    }
    return out;
}
}  // namespace

TEST(TextMarkup, RunsOfBoldColourAndSize) {
    struct Case {
        const char* markup;
        const char* spans;
    };
    // Tags nest: y is bold from the outer tag and sized by the inner one, and z after it is bold
    // only. Six colour digits get full opacity, so 00ff00 becomes 00ff00ff. Either kind of quote
    // works, and tag names ignore case.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"a <b>bold</b> word", "a |bold[b]| word"},
        {"<font color='ff000080'>red</font>", "red[c=ff000080]"},
        {"<font color=\"00ff00\" size=\"30\">green</font>", "green[s=30][c=00ff00ff]"},
        // The credits write their heading markup with spaces around '='.
        {"<b><font color='aabbccdd'  size = '24'>Heading</font></b>\n", "Heading[b][s=24][c=aabbccdd]|\n"},
        {"<b>x<font size='20'>y</font>z</b>", "x[b]|y[b][s=20]|z[b]"},
        {"<B>caps</B>", "caps[b]"},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(TextMarkup::Parse(c.markup, true)), c.spans) << c.markup;
}

TEST(TextMarkup, MalformedMarkupNeverLosesText) {
    struct Case {
        const char* markup;
        const char* spans;
    };
    // What can't be read as a known tag stays as text, while a known closing tag with nothing to
    // close vanishes. A bad value is ignored but its tag is still removed. An open quote hides the
    // '>' that follows, so that tag stays as text. Closing <b> also ends the <font> opened inside
    // it, which leaves " three" plain.
    const Case cases[] = {
        {"a < b and c > d", "a < b and c > d"},
        {"unclosed <b", "unclosed <b"},
        {"<i>unknown</i> tag", "<i>unknown</i> tag"},
        {"stray </b> close", "stray  close"},
        {"<b>never closed", "never closed[b]"},
        {"<font color='nothex'>kept</font>", "kept"},
        {"<font size='-3'>kept</font>", "kept"},
        {"<font color='ff0000ff>broken quote</font>", "<font color='ff0000ff>broken quote"},
        {"<b>one <font color='ffffffff'>two</b> three</font>", "one [b]|two[b][c=ffffffff]| three"},
        {"x <<b>y</b>", "x <|y[b]"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(TextMarkup::Parse(c.markup, true)), c.spans) << c.markup;
}

TEST(TextMarkup, WithoutTheFlagTagsAreText) {
    // The tags stay in the text and set no style, or [b] would follow in the description.
    EXPECT_EQ(describe(TextMarkup::Parse("<b>x</b>", false)), "<b>x</b>");
}

TEST(TextMarkup, PicturesAreSpansOfTheirOwn) {
    struct Case {
        const char* markup;
        const char* spans;
    };
    // A picture shows as {name} in the description.
    const auto described = [](const std::vector<TextSpan>& spans) {
        std::string out;
        for (const TextSpan& span : spans) {
            if (!out.empty()) out += "|";
            // A picture's name takes the place of the span's text, so text in a picture span would
            // not show here.
            out += span.picture.empty() ? span.text : "{" + span.picture + "}";
            if (span.style.bold) out += "[b]";
        }
        return out;
    };
    // <img> needs no closing tag or slash and takes on the bold around it. Without a src it is
    // dropped, and the text on both sides stays one span with both spaces. A longer tag name such
    // as imgs is not a picture and stays as text.
    const Case cases[] = {
        {"press <img src='Pad/a'> now", "press |{Pad/a}| now"},
        {"<img src=\"Pad/a\"/><img src='Pad/b'/>", "{Pad/a}|{Pad/b}"},
        {"<b>with <IMG SRC='x'></b>", "with [b]|{x}[b]"},
        {"left <img> out", "left  out"},
        {"left <img alt='a'/> out", "left  out"},
        {"<imgs src='x'> kept", "<imgs src='x'> kept"},
    };
    for (const Case& c : cases) EXPECT_EQ(described(TextMarkup::Parse(c.markup, true)), c.spans) << c.markup;
}
