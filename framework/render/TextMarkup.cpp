/*
 * Turns text with inline tags into a flat list of styled spans. Parse walks from one '<' to the
 * next, hands the text up to the '>' to readTag, and keeps a stack of open tags whose top gives
 * the style of the text that follows. Text passes through append, which joins neighbours of equal
 * style, and closing tags shorten the stack.
 */
#include "framework/render/TextMarkup.h"

#include "framework/core/Warning.h"

#include <cctype>
#include <cstdlib>

namespace {
enum class Tag { kNone, kBold, kFont, kCloseBold, kCloseFont, kPicture, kBrokenPicture };

// The style is complete, not a difference from the outer one, so dropping the entry restores what
// was in force before.
struct OpenTag {
    Tag kind;
    TextStyle style;  // the style inside this tag
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string lower(std::string s) {
    // The cast matters for bytes of 0x80 and up, which may be negative as char and are then
    // outside what tolower accepts.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Reads name = 'value' pairs (quotes single or double, or none) from `body`;
// false when the attribute list is not well formed.
template <typename Visit>
bool readAttributes(const std::string& body, size_t pos, Visit visit) {
    while (true) {
        while (pos < body.size() && isSpace(body[pos])) ++pos;
        // Success is possible only between pairs, so an empty list is well formed while a name
        // without '=' or a value is not.
        if (pos >= body.size()) return true;
        size_t nameEnd = pos;
        while (nameEnd < body.size() && (std::isalnum(static_cast<unsigned char>(body[nameEnd])) || body[nameEnd] == '-'))
            ++nameEnd;
        if (nameEnd == pos) return false;
        const std::string name = lower(body.substr(pos, nameEnd - pos));
        pos = nameEnd;
        while (pos < body.size() && isSpace(body[pos])) ++pos;
        if (pos >= body.size() || body[pos] != '=') return false;
        ++pos;
        while (pos < body.size() && isSpace(body[pos])) ++pos;
        if (pos >= body.size()) return false;
        std::string value;
        // Quoted values may contain spaces and end at the same quote character; unquoted ones run
        // to the next blank.
        if (body[pos] == '\'' || body[pos] == '"') {
            const size_t close = body.find(body[pos], pos + 1);
            if (close == std::string::npos) return false;
            value = body.substr(pos + 1, close - pos - 1);
            pos = close + 1;
        } else {
            const size_t start = pos;
            while (pos < body.size() && !isSpace(body[pos])) ++pos;
            value = body.substr(start, pos - start);
        }
        // Pairs are handed over before the rest is checked, so a caller must not rely on them
        // until the result is true.
        visit(name, value);
    }
}

// Classifies the text between '<' and '>'; for a font tag applies its
// attributes to `style`, for a picture sets `picture` to its source.
Tag readTag(const std::string& body, TextStyle& style, std::string& picture) {
    size_t start = 0;
    while (start < body.size() && isSpace(body[start])) ++start;
    size_t end = body.size();
    while (end > start && isSpace(body[end - 1])) --end;
    const std::string inner = body.substr(start, end - start);
    size_t nameEnd = 0;
    while (nameEnd < inner.size() && !isSpace(inner[nameEnd])) ++nameEnd;
    const std::string name = lower(inner.substr(0, nameEnd));
    // The bold and closing tags take no attributes: "b" is bold, while "b x" is not a known tag
    // and stays text.
    const bool bare = nameEnd == inner.size();
    if (name == "b" && bare) return Tag::kBold;
    if (name == "/b" && bare) return Tag::kCloseBold;
    if (name == "/font" && bare) return Tag::kCloseFont;
    if (name == "img") {
        // Written <img src='name'> or, closed at once, <img src='name'/>.
        const std::string attributes = !inner.empty() && inner.back() == '/' ? inner.substr(0, inner.size() - 1) : inner;
        const bool read = readAttributes(attributes, nameEnd, [&](const std::string& key, const std::string& value) {
            if (key == "src") picture = value;
        });
        return read && !picture.empty() ? Tag::kPicture : Tag::kBrokenPicture;
    }
    if (name != "font") return Tag::kNone;
    // Attributes go into a copy, so a font tag that turns out malformed leaves the caller's style
    // alone.
    TextStyle changed = style;
    const bool wellFormed = readAttributes(inner, nameEnd, [&](const std::string& key, const std::string& value) {
        if (key == "color") {
            TColor color;
            if (TextMarkup::ParseColor(value, color)) {
                changed.hasColor = true;
                changed.color = color;
            }
        } else if (key == "size") {
            char* stop = nullptr;
            const long size = std::strtol(value.c_str(), &stop, 10);
            // The whole value must be a number from 1 to 500: "20px" stops at the "p" and is
            // ignored, which leaves the outer size.
            if (stop != value.c_str() && *stop == '\0' && size > 0 && size <= 500) changed.size = static_cast<int>(size);
        }
    });
    if (!wellFormed) return Tag::kNone;
    style = changed;
    return Tag::kFont;
}

void append(std::vector<TextSpan>& spans, const TextStyle& style, const std::string& text) {
    if (text.empty()) return;
    // Text never joins a picture's span, because TextLayout reads no text from such a span.
    if (!spans.empty() && spans.back().style == style && spans.back().picture.empty()) {
        spans.back().text += text;
    } else {
        spans.push_back({text, style, {}});
    }
}

// Closes the innermost open tag of `kind` and every tag opened inside it;
// nothing when no such tag is open.
void close(std::vector<OpenTag>& open, Tag kind) {
    // The comparison sees the value before the decrement, so index 0 is still visited and the loop
    // ends after it. With bold and then font open, closing bold removes both.
    for (size_t i = open.size(); i-- > 0;) {
        if (open[i].kind == kind) {
            open.resize(i);
            return;
        }
    }
}
}  // namespace

bool TextMarkup::ParseColor(const std::string& hex, TColor& color) {
    std::string digits = hex;
    if (!digits.empty() && digits[0] == '#') digits.erase(0, 1);
    if (digits.size() != 6 && digits.size() != 8) return false;
    for (char c : digits) {
        // Checked before the conversion below, as std::stoi throws on text that is no number.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    if (digits.size() == 6) digits += "ff";
    float part[4];
    // Two digits make one channel: "#ff8000" has become ff8000ff, which gives 1, 128/255 (about
    // 0.5), 0 and 1.
    for (int i = 0; i < 4; ++i) part[i] = static_cast<float>(std::stoi(digits.substr(i * 2, 2), nullptr, 16)) / 255.0f;
    color = TColor(part[0], part[1], part[2], part[3]);
    return true;
}

std::vector<TextSpan> TextMarkup::Parse(const std::string& text, bool markup) {
    std::vector<TextSpan> spans;
    if (!markup) {
        append(spans, TextStyle(), text);
        return spans;
    }
    std::vector<OpenTag> open;
    auto current = [&]() { return open.empty() ? TextStyle() : open.back().style; };
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t lt = text.find('<', pos);
        if (lt == std::string::npos) {
            append(spans, current(), text.substr(pos));
            break;
        }
        append(spans, current(), text.substr(pos, lt - pos));
        // The first '>' ends the tag, even one inside a quoted value.
        const size_t gt = text.find('>', lt + 1);
        const size_t nextLt = text.find('<', lt + 1);
        // Such a '<' is plain text, and only that one character is consumed: when "1 < 2" is
        // followed by a bold tag, that tag is still read.
        if (gt == std::string::npos || (nextLt != std::string::npos && nextLt < gt)) {
            append(spans, current(), "<");
            pos = lt + 1;
            continue;
        }
        TextStyle style = current();
        std::string picture;
        switch (readTag(text.substr(lt + 1, gt - lt - 1), style, picture)) {
            case Tag::kBold:
                style.bold = true;
                open.push_back({Tag::kBold, style});
                break;
            case Tag::kFont:
                open.push_back({Tag::kFont, style});
                break;
            case Tag::kCloseBold:
                close(open, Tag::kBold);
                break;
            case Tag::kCloseFont:
                close(open, Tag::kFont);
                break;
            case Tag::kPicture:
                // The style goes along because its font size sets the height of the picture.
                spans.push_back({"", style, picture});
                break;
            case Tag::kBrokenPicture:
                Warn("text markup: an <img> tag without a picture (src='name'), left out: " + text.substr(lt, gt - lt + 1));
                break;
            case Tag::kNone:
                append(spans, current(), text.substr(lt, gt - lt + 1));
                break;
        }
        pos = gt + 1;
    }
    return spans;
}
