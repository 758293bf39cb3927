/*
 * Runs the generated Lua call in a real script and checks that the player names reach
 * UpdatePlayerChoices byte for byte. The receiving function is defined first and keeps its
 * arguments in a global table; later chunks copy them into plain globals, which the C++ side reads
 * back into Received.
 */
#include "screens/PlayerChoicesCall.h"

#include "framework/script/Script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Runs the call against an UpdatePlayerChoices that keeps what it was given;
// "escaped" is set by any text that breaks out of a string.
struct Received {
    bool ran = false;
    bool escaped = false;
    int current = 0;
    int count = 0;
    std::vector<std::string> names;  // in hex
};

// Two digits per byte. The loop variable is unsigned because a negative char would be widened and
// print as ffffffc3 instead of c3.
std::string hex(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) out += str::format("%02x", c).std();
    return out;
}

Received runCall(const str& call) {
    TScript script;
    Received got;
    EXPECT_TRUE(script.DoLuaString("function UpdatePlayerChoices(current, count, names)"
                                   "  received = { current = current, count = count, names = names } end"));
    got.ran = script.DoLuaString(call);
    got.escaped = script.GetGlobalBool("escaped");
    // The getters read globals by name, so the table's fields are copied out to globals first.
    script.DoLuaString("current, count, n = received.current, received.count, #received.names");
    got.current = static_cast<int>(script.GetGlobalNumber("current"));
    got.count = static_cast<int>(script.GetGlobalNumber("count"));
    const int n = static_cast<int>(script.GetGlobalNumber("n"));
    // Each name comes back as hex, so that a zero byte survives the trip.
    for (int i = 1; i <= n; ++i) {
        // str::format turns %% into %, which leaves %02x for Lua to format. The assignment to a
        // single variable keeps gsub's text and drops the count it returns second.
        script.DoLuaString(str::format(
            "name = received.names[%d]:gsub('.', function(c) return string.format('%%02x', c:byte()) end)", i));
        got.names.push_back(script.GetGlobalString("name").std());
    }
    return got;
}
}  // namespace

TEST(PlayerChoicesCall, NamesArriveUnchanged) {
    // The names hold what could end a Lua string early: quotes, backslashes, long brackets, line
    // breaks and a zero byte. That last literal is split because "\012" would be read as one octal
    // escape; its length of 6 keeps the bytes after the zero.
    const std::vector<std::string> names = {
        "Ann",
        "O'Hara",
        "say \"hi\"",
        "back\\slash\\",
        "'); escaped = true; --",
        "\\'); escaped = true; --",
        "]] escaped = true --[[",
        "two\nlines\r",
        std::string("nul\0" "12", 6),
        "Éowyn ✶",
    };
    std::vector<str> given;
    for (const auto& name : names) given.emplace_back(name);
    const Received got = runCall(PlayerChoicesCall(3, 12, given));
    EXPECT_TRUE(got.ran);
    EXPECT_FALSE(got.escaped);
    EXPECT_EQ(got.current, 3);
    EXPECT_EQ(got.count, 12);
    std::vector<std::string> wanted;
    for (const auto& name : names) wanted.push_back(hex(name));
    EXPECT_EQ(got.names, wanted);
}

TEST(PlayerChoicesCall, NoPlayersGiveAnEmptyList) {
    // With no players the current index is -1 and the list is still passed, as an empty table.
    EXPECT_EQ(PlayerChoicesCall(-1, 0, {}), "UpdatePlayerChoices( -1, 0, {} )");
    const Received got = runCall(PlayerChoicesCall(-1, 0, {}));
    EXPECT_TRUE(got.ran);
    EXPECT_EQ(got.current, -1);
    EXPECT_TRUE(got.names.empty());
}
