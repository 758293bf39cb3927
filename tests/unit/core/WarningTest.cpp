/*
 * Checks the text that warnings send to the standard error stream: Warn writes a line on each
 * call, while WarnOnce remembers its keys and tells the caller whether it wrote.
 */
#include "framework/core/Warning.h"

#include <gtest/gtest.h>

#include <string>

TEST(WarningTest, WarnWritesOneLineEachTime) {
    testing::internal::CaptureStderr();
    Warn("xml: gone.xml: file not found");
    Warn(str::format("%s: %d%%", "twice", 50));
    // The same text as the line before, and still written again.
    Warn("twice: 50%");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "xml: gone.xml: file not found\ntwice: 50%\ntwice: 50%\n");
}

TEST(WarningTest, WarnOnceWritesOncePerKey) {
    testing::internal::CaptureStderr();
    const bool first = WarnOnce("picture a", "picture a: not found");
    const bool again = WarnOnce("picture a", "picture a: not found");
    // A new text under a used key is dropped, so a key should name one fault.
    const bool otherText = WarnOnce("picture a", "picture a: another fault");
    const bool otherKey = WarnOnce("picture b", "picture b: not found");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "picture a: not found\npicture b: not found\n");
    EXPECT_TRUE(first);
    EXPECT_FALSE(again);
    EXPECT_FALSE(otherText) << "the key, not the text, decides";
    EXPECT_TRUE(otherKey);
}
