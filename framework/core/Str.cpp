/*
 * Implements the text operations of str on top of std::string. The const methods leave the
 * original alone and return a new value, and number parsing never fails: text without a leading
 * number gives 0.
 */
#include "framework/core/Str.h"

#include <algorithm>
#include <cstdarg>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <vector>

str str::format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures. It uses up its argument list, so it runs on a copy and leaves
    // args for the second pass.
    const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (needed <= 0) {
        va_end(args);
        return str();
    }
    // One extra byte for the terminator that vsnprintf writes; the returned text leaves it out.
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    va_end(args);
    return str(buffer.data(), static_cast<std::size_t>(needed));
}

int str::to_int() const {
    // Clamped: a long overflowing int must not wrap to an unrelated value.
    const long value = std::strtol(text_.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

float str::to_float() const {
    return std::strtof(text_.c_str(), nullptr);
}

// Changes only A to Z, whatever the locale, so the bytes of UTF-8 characters stay intact.
str str::downcase() const {
    std::string lower = text_;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return str(std::move(lower));
}

str str::trim_right() const {
    std::size_t end = text_.size();
    while (end > 0 && text_[end - 1] == ' ') --end;
    return str(text_.substr(0, end));
}

str str::substr(std::size_t pos, std::size_t count) const {
    // std::string::substr throws when pos is past the end; here that gives an empty text.
    if (pos >= text_.size()) return str();
    return str(text_.substr(pos, count));
}

str str::replace(const str& from, const str& to) const {
    // An empty pattern matches at every position without moving start, so the loop would never
    // end.
    if (from.empty()) return *this;
    std::string result;
    std::size_t start = 0;
    for (std::size_t hit = text_.find(from.text_); hit != std::string::npos;
         hit = text_.find(from.text_, start)) {
        result.append(text_, start, hit - start);
        result += to.text_;
        // Continues after the match in the source text, so inserted text is not searched again:
        // replacing "aa" by "b" in "aaa" gives "ba".
        start = hit + from.text_.size();
    }
    result.append(text_, start, std::string::npos);
    return str(std::move(result));
}

std::ostream& operator<<(std::ostream& out, const str& text) { return out << text.std(); }
