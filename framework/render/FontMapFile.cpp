/*
 * Reads the font map with a small tag scanner instead of a full XML parser. Parse goes from one
 * '<' to the next, skips comments, and makes an entry of each font or fallback start tag from the
 * attributes readAttributes collects; other tags and the text between tags are passed over. Read
 * adds the file loading and its warnings. Either way the result holds a fallback entry with at
 * least one family.
 */
#include "framework/render/FontMapFile.h"

#include "framework/core/Warning.h"
#include "framework/core/WholeFile.h"

#include <cctype>
#include <map>
#include <sstream>

namespace {
// Decodes in a single pass, so the output is not decoded again: "&amp;lt;" becomes "&lt;" and not
// "<". An ampersand that starts none of the five entities is copied as it is.
std::string decodeEntities(const std::string& value) {
    static const std::pair<const char*, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (size_t i = 0; i < value.size();) {
        bool replaced = false;
        if (value[i] == '&') {
            for (const auto& [entity, c] : entities) {
                if (value.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
                    out += c;
                    i += std::char_traits<char>::length(entity);
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += value[i++];
    }
    return out;
}

std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::vector<std::string> splitFamilies(const std::string& list) {
    std::vector<std::string> families;
    std::stringstream in(list);
    std::string family;
    while (std::getline(in, family, ',')) {
        family = trim(family);
        // Blank parts are dropped, so "Arial, , DejaVu Sans" gives two families and a blank list
        // gives none, which Parse then rejects.
        if (!family.empty()) families.push_back(family);
    }
    return families;
}

// Attributes of one element's start tag; false when they are malformed.
bool readAttributes(const std::string& tag, std::map<std::string, std::string>& attributes) {
    size_t pos = 0;
    while (true) {
        while (pos < tag.size() && std::isspace(static_cast<unsigned char>(tag[pos]))) ++pos;
        // A slash where a name would start is the end of a self-closing tag. Slashes inside quoted
        // values never get here, since pos jumps past the closing quote.
        if (pos >= tag.size() || tag[pos] == '/') return true;
        const size_t eq = tag.find('=', pos);
        if (eq == std::string::npos) return false;
        const std::string name = trim(tag.substr(pos, eq - pos));
        size_t quote = eq + 1;
        while (quote < tag.size() && std::isspace(static_cast<unsigned char>(tag[quote]))) ++quote;
        if (quote >= tag.size() || (tag[quote] != '"' && tag[quote] != '\'')) return false;
        // The closing quote must be of the same kind as the opening one, so a value may contain
        // the other kind.
        const size_t close = tag.find(tag[quote], quote + 1);
        if (close == std::string::npos || name.empty()) return false;
        attributes[name] = decodeEntities(tag.substr(quote + 1, close - quote - 1));
        pos = close + 1;
    }
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

FontMapContents FontMapFile::Parse(const std::string& text, const std::string& source) {
    FontMapContents contents;
    contents.fallback = {"", {"DejaVu Sans"}, "Book", "Bold"};
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string::npos) {
        if (text.compare(pos, 4, "<!--") == 0) {
            const size_t end = text.find("-->", pos + 4);
            if (end == std::string::npos) {
                Warn(str::format("%s: unclosed comment", source.c_str()));
                // Stops the scan but keeps the entries read so far.
                break;
            }
            pos = end + 3;
            continue;
        }
        // The first '>' ends the tag, even inside quotes, so a value has to write it as "&gt;".
        const size_t end = text.find('>', pos);
        if (end == std::string::npos) {
            Warn(str::format("%s: unclosed tag", source.c_str()));
            break;
        }
        std::string tag = text.substr(pos + 1, end - pos - 1);
        // Moved on before the checks below, so that each continue resumes after this tag instead
        // of finding it again.
        pos = end + 1;
        size_t nameEnd = 0;
        while (nameEnd < tag.size() && !std::isspace(static_cast<unsigned char>(tag[nameEnd])) && tag[nameEnd] != '/')
            ++nameEnd;
        // For a closing tag the slash comes first, so the name is empty and the tag is skipped.
        const std::string element = tag.substr(0, nameEnd);
        if (element != "font" && element != "fallback") continue;
        std::map<std::string, std::string> attributes;
        if (!readAttributes(tag.substr(nameEnd), attributes)) {
            Warn(str::format("%s: malformed <%s> element", source.c_str(), element.c_str()));
            continue;
        }
        // An absent attribute reads as an empty string. An empty style is left out of the
        // fontconfig request, and an empty bold leaves the regular face to be emboldened. Only the
        // name is lowered, because FontLibrary compares it with a lowered base name.
        FontMapEntry entry{lower(attributes["name"]), splitFamilies(attributes["family"]), attributes["style"],
                           attributes["bold"]};
        if (entry.families.empty()) {
            Warn(str::format("%s: <%s> without a family", source.c_str(), element.c_str()));
            continue;
        }
        if (element == "fallback") {
            // A later fallback element replaces an earlier one, and the built-in one stays if none
            // is usable. It needs no name, as it is not looked up by name.
            contents.fallback = entry;
        } else if (entry.name.empty()) {
            Warn(str::format("%s: <font> without a name", source.c_str()));
        } else {
            contents.fonts.push_back(entry);
        }
    }
    return contents;
}

FontMapContents FontMapFile::Read(const std::filesystem::path& path) {
    std::string reason;
    const auto text = ReadWholeFile(path, &reason);
    if (!text) {
        Warn(path.string() + ": " + reason + "; text uses the fallback font");
        return Parse("", path.string());
    }
    FontMapContents contents = Parse(*text, path.string());
    // Without this line an empty or garbled map shows only as one complaint
    // per font name, none of which names the file.
    if (contents.fonts.empty()) {
        Warn(path.string() + ": no usable <font> element; text uses the fallback font");
    }
    return contents;
}
