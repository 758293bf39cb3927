/*
 * Checks how the command line is read into launch options. The parser returns the options together
 * with an error text, which is empty on success. The tests cover a full command line, an empty
 * one, refused ones and a repeated option.
 */
#include "framework/platform/LaunchOptions.h"

#include <gtest/gtest.h>

TEST(LaunchOptions, ReadsEveryOption) {
    const auto result = ParseLaunchOptions({"--data", "d", "--data", "e", "--home", "h", "--headless", "--step", "16", "--frames",
                                            "10", "--driver", "x.lua", "--windowed", "--scale", "2", "--help", "--version"});
    ASSERT_EQ(result.error, "");
    const LaunchOptions& o = result.options;
    // Each --data adds a folder, in the order given.
    EXPECT_EQ(o.dataDirs, (std::vector<std::string>{"d", "e"}));
    EXPECT_EQ(o.homeDir, "h");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.stepMs, 16u);
    EXPECT_EQ(o.frameLimit, 10u);
    EXPECT_EQ(o.driverFile, "x.lua");
    // Three states are possible: --windowed stores false, --fullscreen stores true, and without
    // either the value stays unset.
    EXPECT_EQ(o.fullscreen, false);
    EXPECT_EQ(o.pictureScale, 2);
    EXPECT_TRUE(o.help);
    EXPECT_TRUE(o.version);
}

TEST(LaunchOptions, NoOptionsLeaveEverythingUnset) {
    const auto result = ParseLaunchOptions({});
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.options.dataDirs.empty());
    EXPECT_FALSE(result.options.stepMs || result.options.fullscreen);
    EXPECT_FALSE(result.options.headless);
    EXPECT_FALSE(result.options.pictureScale);
}

TEST(LaunchOptions, RefusesBadCommandLines) {
    // The texts are compared whole, so a change of wording in the parser has to be made here too.
    // Numbers must be whole: "10x" is refused, not read as 10.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"data"}, "unknown option \"data\""},
        {{"--data"}, "--data needs a value"},
        {{"--step"}, "--step needs a value"},
        {{"--step", "0"}, "--step needs a positive whole number, not \"0\""},
        {{"--frames", "-3"}, "--frames needs a positive whole number, not \"-3\""},
        {{"--frames", "10x"}, "--frames needs a positive whole number, not \"10x\""},
        {{"--windowed", "--fullscreen"}, "--windowed and --fullscreen exclude each other"},
        {{"--scale"}, "--scale needs a value"},
        {{"--scale", "3"}, "--scale needs 1 or 2, not \"3\""},
        {{"--scale", "1.5"}, "--scale needs 1 or 2, not \"1.5\""},
    };
    for (const auto& [arguments, error] : cases) {
        EXPECT_EQ(ParseLaunchOptions(arguments).error, error) << arguments.front();
    }
}

TEST(LaunchOptions, RepeatedModeOptionIsAccepted) {
    // Only opposite modes exclude each other; the same one twice is no conflict.
    const auto result = ParseLaunchOptions({"--fullscreen", "--fullscreen"});
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.options.fullscreen, true);
}
