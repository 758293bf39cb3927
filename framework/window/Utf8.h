#pragma once
// Just enough UTF-8 for a text box: character boundaries and counts. Byte
// positions passed in are expected to sit on a character boundary.
#include "framework/core/Str.h"

#include <cstddef>

// Bytes of the character that starts with `lead` (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char lead);
// Characters in the text.
std::size_t Utf8Length(const str& text);
// Byte position of the character after / before the one at `pos`.
std::size_t Utf8Next(const str& text, std::size_t pos);
std::size_t Utf8Previous(const str& text, std::size_t pos);
