/*
 * Builds Lua call texts whose argument stays one quoted string.
 */
#include "gamekit/LuaText.h"

#include <string>

str EscapeLuaString(const str& text) {
    std::string out;
    out.reserve(text.length());
    // Each source character is looked at once, so a backslash added before a quote is not itself
    // escaped again.
    for (char c : text.std()) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\'': out += "\\'"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            // Three digits, so that a digit after it cannot join the escape.
            case '\0': out += "\\000"; break;
            default: out += c;
        }
    }
    return str(std::move(out));
}

str LuaCall(const char* function, const str& argument) {
    // Only the argument is escaped; the function name goes in as written.
    return str::format("%s('%s');", function, EscapeLuaString(argument).c_str());
}
