/*
 * Packs a list of arguments into one text and takes such a text apart again. Both directions
 * follow the same backslash rule, so a change to one needs its counterpart in the other. Split
 * makes a single pass, in which one flag tracks whether quotes are open and another whether an
 * argument has begun.
 */
#include "framework/platform/CommandLine.h"

namespace {
// An empty argument needs quotes or it would vanish from the text. Backslashes alone need none,
// being literal when no quote follows.
bool needsQuoting(const std::string& argument) {
    return argument.empty() || argument.find_first_of(" \t\n\r\"") != std::string::npos;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void quoteInto(std::string& text, const std::string& argument) {
    text += '"';
    // Backslashes are held back until the next character shows whether they must be doubled. One
    // backslash and a quote inside an argument come out as three backslashes and a quote.
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes in front of a quote are doubled, and the quote escaped.
        text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    // Doubled so that the closing quote stays a quote.
    text.append(2 * backslashes, '\\');
    text += '"';
}
}  // namespace

std::string CommandLine::Join(const std::vector<std::string>& arguments) {
    std::string text;
    for (const auto& argument : arguments) {
        if (!text.empty()) text += ' ';
        if (needsQuoting(argument)) {
            quoteInto(text, argument);
        } else {
            text += argument;
        }
    }
    return text;
}

std::vector<std::string> CommandLine::Split(const std::string& commandLine) {
    std::vector<std::string> arguments;
    std::string current;
    // Set even when no character was added, so that "" yields an empty argument while a run of
    // spaces yields none.
    bool inArgument = false;
    bool quoted = false;
    std::size_t i = 0;
    while (i < commandLine.size()) {
        const char c = commandLine[i];
        if (c == '\\') {
            std::size_t backslashes = 0;
            while (i < commandLine.size() && commandLine[i] == '\\') {
                ++backslashes;
                ++i;
            }
            inArgument = true;
            if (i < commandLine.size() && commandLine[i] == '"') {
                current.append(backslashes / 2, '\\');
                // Three backslashes and a quote give one backslash and a literal quote. After two,
                // the quote is left for the next round, where it opens or closes a group.
                if (backslashes % 2 == 1) {
                    current += '"';
                    ++i;
                }
            } else {
                current.append(backslashes, '\\');
            }
            continue;
        }
        if (c == '"') {
            // Quotes may open in mid-argument: ab" c"d is the single argument ab cd.
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && isSpace(c)) {
            if (inArgument) arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
        ++i;
    }
    if (inArgument) arguments.push_back(current);
    return arguments;
}
