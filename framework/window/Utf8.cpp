/*
 * Steps through UTF-8 by its byte patterns without validating it: a character is a byte and the
 * continuation bytes that follow.
 */
#include "framework/window/Utf8.h"

namespace {
// Continuation bytes have the top bits 10, that is 0x80 to 0xBF.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Bytes from 0xF8 up start no valid sequence and count as one byte.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::size_t Utf8Length(const str& text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.length(); pos = Utf8Next(text, pos)) ++count;
    return count;
}

std::size_t Utf8Next(const str& text, std::size_t pos) {
    if (pos >= text.length()) return text.length();
    ++pos;
    while (pos < text.length() && isContinuation(text[pos])) ++pos;
    return pos;
}

std::size_t Utf8Previous(const str& text, std::size_t pos) {
    if (pos == 0) return 0;
    if (pos > text.length()) pos = text.length();
    --pos;
    while (pos > 0 && isContinuation(text[pos])) --pos;
    return pos;
}
