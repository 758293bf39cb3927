/*
 * Tests the game's string class, which has to cope with odd input without throwing. Number parsing
 * falls back to 0, positions out of range are clamped, and the text is treated as bytes, so UTF-8
 * must pass through unharmed.
 */
#include "framework/core/Str.h"

#include <gtest/gtest.h>

#include <string>

TEST(Str, FormatGrowsPastAnyFixedBuffer) {
    // Longer than a typical stack buffer, so a formatter that cuts its output would be caught.
    const std::string longName(5000, 'x');
    EXPECT_EQ(str::format("%s%d", longName.c_str(), 7).std(), longName + "7");
    EXPECT_EQ(str::format("SwapToModal('%s');", "a.lua"), "SwapToModal('a.lua');");
    EXPECT_EQ(str::format("%s", ""), "");
}

// Leading spaces and a sign are accepted and parsing stops at the first other character, so "0x10"
// gives 0 and "3.9" gives 3. Numbers too large for an int stop at its limits instead of wrapping.
TEST(Str, ToIntReadsTheLeadingNumberOnly) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"42", 42},        {"  -7", -7},        {"12abc", 12},
        {"abc", 0},        {"", 0},             {"+3", 3},
        {"99999999999", 2147483647},            {"-99999999999", -2147483647 - 1},
        {"0x10", 0},       {"3.9", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(str(c.text).to_int(), c.expected) << c.text;
}

TEST(Str, ToFloatOnJunkIsZero) {
    EXPECT_FLOAT_EQ(str("1.5").to_float(), 1.5f);
    EXPECT_FLOAT_EQ(str("junk").to_float(), 0.0f);
    EXPECT_FLOAT_EQ(str("").to_float(), 0.0f);
}

// The search goes on after the inserted text: "aaa" with a replaced by aa gives six letters and
// ends. An empty search text matches nothing.
TEST(Str, ReplaceEveryOccurrenceWithoutRescanning) {
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"HiddenObject/Scene1/Level.xml", "Level.xml", "objectNameListfr.xml", "HiddenObject/Scene1/objectNameListfr.xml"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abc", "", "x", "abc"},
        {"abab", "ab", "", ""},
        {"none here", "zz", "y", "none here"},
    };
    for (const auto& c : cases) EXPECT_EQ(str(c.text).replace(c.from, c.to), c.expected) << c.text;
}

TEST(Str, SubstrOutOfRangeIsClampedNotThrown) {
    const str text("abc");
    EXPECT_EQ(text.substr(1), "bc");
    EXPECT_EQ(text.substr(3), "");
    // std::string::substr would throw for a start past the end; here the result is empty.
    EXPECT_EQ(text.substr(100, 2), "");
    EXPECT_EQ(text.substr(1, 100), "bc");
}

TEST(Str, DowncaseLeavesUtf8BytesIntact) {
    EXPECT_EQ(str("MiXeD 123").downcase(), "mixed 123");
    EXPECT_EQ(str("\xC3\x89MILE").downcase(), "\xC3\x89mile");  // É stays a valid É
    // These are two Cyrillic capitals, which stay as they are because only ASCII letters are
    // lowered.
    EXPECT_EQ(str("\xD0\x9F\xD0\xA0").downcase(), "\xD0\x9F\xD0\xA0");
}

TEST(Str, TrimRightRemovesOnlyTrailingSpaces) {
    EXPECT_EQ(str("  name  ").trim_right(), "  name");
    EXPECT_EQ(str("   ").trim_right(), "");
}

// A trailing space makes two strings differ; nothing is trimmed before comparing.
TEST(Str, CompareIsZeroOnlyWhenEqual) {
    EXPECT_EQ(str("a").compare("a"), 0);
    EXPECT_LT(str("a").compare("b"), 0);
    EXPECT_NE(str("a").compare("a "), 0);
}
