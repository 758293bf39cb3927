#pragma once
// The values the kill-test writer stores for its counter c, and how the
// checker recognises them: every byte derives from c, so a value mixed from
// two writes (or cut short) matches no counter.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace prefs_kill {

constexpr std::size_t kRecordSize = 88;
using Record = std::array<uint8_t, kRecordSize>;

inline Record RecordFor(uint32_t c) {
    Record record{};
    for (std::size_t i = 0; i < 4; ++i) record[i] = static_cast<uint8_t>(c >> (8 * i));
    for (std::size_t i = 4; i < kRecordSize; ++i) record[i] = static_cast<uint8_t>(c * 131 + i * 17);
    return record;
}

inline std::optional<uint32_t> CounterOfRecord(const Record& record) {
    uint32_t c = 0;
    for (std::size_t i = 0; i < 4; ++i) c |= static_cast<uint32_t>(record[i]) << (8 * i);
    if (record != RecordFor(c)) return std::nullopt;
    return c;
}

inline std::string TextFor(uint32_t c) {
    std::string text = "text-" + std::to_string(c) + "-";
    while (text.size() < 300) text += static_cast<char>('a' + (c + text.size()) % 26);
    return text;
}

inline std::optional<uint32_t> CounterOfText(const std::string& text) {
    if (text.rfind("text-", 0) != 0) return std::nullopt;
    const uint32_t c = static_cast<uint32_t>(std::strtoul(text.c_str() + 5, nullptr, 10));
    if (text != TextFor(c)) return std::nullopt;
    return c;
}

}  // namespace prefs_kill
