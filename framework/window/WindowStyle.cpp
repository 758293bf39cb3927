/*
 * Stores style values as variants and converts them on reading, giving the caller's fallback when
 * the key is absent or the stored type has no conversion.
 */
#include "framework/window/WindowStyle.h"

#include <cmath>
#include <cstdlib>

namespace {
// A whole text that reads as a number.
bool parseNumber(const str& text, double& out) {
    // strtod would stop at the terminator of an empty text, and the test below would then accept
    // it as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The number must reach the end of the text: "12" passes, "12px" does not.
    return end && *end == '\0';
}
}  // namespace

const TWindowStyle::Value* TWindowStyle::Find(const str& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

float TWindowStyle::GetNumber(const str& key, float fallback) const {
    const Value* value = Find(key);
    if (!value) return fallback;
    if (const double* number = std::get_if<double>(value)) return static_cast<float>(*number);
    double parsed = 0;
    if (const str* text = std::get_if<str>(value); text && parseNumber(*text, parsed)) {
        return static_cast<float>(parsed);
    }
    return fallback;
}

int TWindowStyle::GetInt(const str& key, int fallback) const {
    // A missing key skips the trip through float, which would turn a fallback of 16777217 into
    // 16777216.
    return Has(key) ? static_cast<int>(std::trunc(GetNumber(key, static_cast<float>(fallback)))) : fallback;
}

bool TWindowStyle::GetBool(const str& key, bool fallback) const {
    const Value* value = Find(key);
    if (!value) return fallback;
    if (const bool* flag = std::get_if<bool>(value)) return *flag;
    if (const double* number = std::get_if<double>(value)) return *number != 0;
    // Text is not converted, so even "1" gives the fallback.
    return fallback;
}

str TWindowStyle::GetString(const str& key, const str& fallback) const {
    const Value* value = Find(key);
    if (!value) return fallback;
    if (const str* text = std::get_if<str>(value)) return *text;
    if (const double* number = std::get_if<double>(value)) {
        // Whole numbers avoid %g, which would write 1000000 as "1e+06"; 2.5 still comes out as
        // "2.5".
        return *number == std::trunc(*number) ? str::format("%.0f", *number) : str::format("%g", *number);
    }
    return fallback;
}

TColor TWindowStyle::GetColor(const str& key, const TColor& fallback) const {
    const Value* value = Find(key);
    if (!value) return fallback;
    if (const TColor* color = std::get_if<TColor>(value)) return *color;
    return fallback;
}
