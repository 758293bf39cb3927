/*
 * Checks the joining and splitting of command lines in both directions: what Join writes Split
 * must read back, and text typed the Windows way must split by its quoting rules.
 */
#include "framework/platform/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, JoinedArgumentsSplitBackUnchanged) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--headless"},
        {"--data", "/tmp/with space/data", "--frames", "10"},
        {"C:\\Games\\Umbravale\\data"},
        {"ends with backslash\\"},
        {"say \"hi\"", ""},
        {"back\\\"slash quote", "tab\there"},
    };
    for (const auto& arguments : cases) {
        EXPECT_EQ(CommandLine::Split(CommandLine::Join(arguments)), arguments) << CommandLine::Join(arguments);
    }
}

TEST(CommandLine, SplitsWindowsStyleText) {
    // A backslash is plain text unless a quote follows. In the --home case the doubled one before
    // the closing quote gives a single backslash, and the quote still closes.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"  --step   16 ", {"--step", "16"}},
        {"--data C:\\Games\\data", {"--data", "C:\\Games\\data"}},
        {"--home \"C:\\My Games\\\\\"", {"--home", "C:\\My Games\\"}},
        {"a\\\"b", {"a\"b"}},
        {"\"\"", {""}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(CommandLine::Split(text), expected) << text;
    }
}
