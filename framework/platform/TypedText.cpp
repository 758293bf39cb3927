/*
 * Cuts text into UTF-8 characters by the length each lead byte announces, then wraps each
 * character in a kChar event. A separate filter reduces clipboard text to its first line.
 */
#include "framework/platform/TypedText.h"

namespace {
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // A stray continuation byte, or 0xF8 and above, counts as one byte, so the splitting loop
    // still advances.
    return 1;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

std::vector<std::string> SplitUtf8Characters(const std::string& text) {
    std::vector<std::string> characters;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end falls back to single bytes: E2 82 gives two strings.
        if (i + length > text.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k) {
            if (!isContinuation(static_cast<unsigned char>(text[i + k]))) {
                length = 1;
                break;
            }
        }
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::vector<TEvent> TypedTextEvents(const std::string& text) {
    std::vector<TEvent> events;
    for (auto& character : SplitUtf8Characters(text)) {
        TEvent typed;
        typed.kind = TEvent::kChar;
        const unsigned char first = static_cast<unsigned char>(character[0]);
        // A lone byte from a broken sequence also has size 1, so the range test keeps its key at
        // 0.
        typed.key = character.size() == 1 && first < 0x80 ? first : 0;
        typed.text = std::move(character);
        events.push_back(std::move(typed));
    }
    return events;
}

std::string PastedText(const std::string& clipboard) {
    std::string line;
    for (char c : clipboard) {
        if (c == '\n' || c == '\r') break;
        // Without the cast, UTF-8 bytes would be negative where char is signed and be dropped
        // here.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) continue;
        line += c;
    }
    return line;
}
