// The inline markup of text graphics, and its colours.
#include "framework/render/TextMarkup.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Without markup the text is one span, exactly as given (none when empty).
    const std::vector<TextSpan> plain = TextMarkup::Parse(text, false);
    if (text.empty() ? !plain.empty() : plain.size() != 1 || plain[0].text != text) std::abort();
    TextMarkup::Parse(text, true);
    TColor colour;
    TextMarkup::ParseColor(text, colour);
    return 0;
}
