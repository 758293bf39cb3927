/*
 * Checks that text placed in Lua source by EscapeLuaString or LuaCall comes back unchanged and
 * stays data.
 */
#include "gamekit/LuaText.h"
#include "framework/script/Script.h"

#include <gtest/gtest.h>

TEST(LuaText, QuotedTextStaysOneString) {
    TScript script;
    const char* texts[] = {"plain", "it's", "back\\slash'); os.exit(1); ('", "two\nlines", "\"double\""};
    for (const char* text : texts) {
        ASSERT_TRUE(script.DoLuaString(str("value = '") + EscapeLuaString(text) + "'", -1, 0)) << text;
        EXPECT_EQ(script.GetGlobalString("value"), text);
    }
    ASSERT_TRUE(script.DoLuaString("function Record(s) value = s end", -1, 0));
    // Without escaping, the quote would close the argument early and the rest would run as an
    // assignment to value.
    ASSERT_TRUE(script.DoLuaString(LuaCall("Record", "x'); value = ('y"), -1, 0));
    EXPECT_EQ(script.GetGlobalString("value"), "x'); value = ('y");
}
