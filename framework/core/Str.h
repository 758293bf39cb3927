#pragma once
// The framework's value string: a thin wrapper over std::string with the
// handful of operations game code expects (printf-style formatting, numeric
// conversion, lower-casing).
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

class str {
public:
    static constexpr std::size_t npos = std::string::npos;

    str() = default;
    str(const char* text) : text_(text ? text : "") {}
    str(std::string text) : text_(std::move(text)) {}
    str(std::string_view text) : text_(text) {}
    str(const char* text, std::size_t count) : text_(text, count) {}

    // printf-style construction: str::format("%s%d", "name", 1).
    static str format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    const char* c_str() const { return text_.c_str(); }
    std::size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    const std::string& std() const { return text_; }
    char operator[](std::size_t i) const { return text_[i]; }

    // 0 when equal, negative / positive like strcmp.
    int compare(const str& other) const { return text_.compare(other.text_); }
    bool operator==(const str& other) const { return text_ == other.text_; }
    bool operator==(const char* other) const { return text_ == (other ? other : ""); }
    bool operator<(const str& other) const { return text_ < other.text_; }

    str operator+(const str& other) const { return str(text_ + other.text_); }
    str& operator+=(const str& other) { text_ += other.text_; return *this; }

    // Leading decimal number, 0 when the text does not start with one;
    // clamped to the range of int.
    int to_int() const;
    float to_float() const;

    // ASCII lower case copy; bytes above 127 (UTF-8) are kept as they are.
    str downcase() const;
    // Copy without trailing spaces.
    str trim_right() const;
    // Clamped like std::string::substr, but never throws.
    str substr(std::size_t pos, std::size_t count = npos) const;
    // Copy with every occurrence of `from` replaced by `to`.
    str replace(const str& from, const str& to) const;
    std::size_t find(const str& what, std::size_t pos = 0) const { return text_.find(what.text_, pos); }

private:
    std::string text_;
};

inline str operator+(const char* left, const str& right) { return str(left) + right; }
// Writes the text (for messages on stderr and test failure output).
std::ostream& operator<<(std::ostream& out, const str& text);
