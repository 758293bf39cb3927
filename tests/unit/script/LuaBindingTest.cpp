/*
 * Binds small C++ functions into a Lua state and calls them from script text, to check how
 * arguments are converted, how results come back and how C++ exceptions turn into Lua errors.
 * Results and error texts are left in Lua globals, where the C++ side reads them. A separate test
 * covers the conversion from a Lua number to an int.
 */
#include "framework/script/LuaBinding.h"

#include "framework/script/LuaNumber.h"
#include "framework/script/Script.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>

// Bound functions read typed arguments; anything thrown comes back to the
// script as a Lua error that names the call's line and the function.
TEST(LuaBinding, ArgumentsResultsAndErrors) {
    TScript script;
    lua_State* L = script.GetState();
    BindFunction(L, "Describe", [](TLuaCall& call) {
        const str text = call.GetString(1);
        const int number = call.GetInt(2);
        const bool flag = call.GetBool(3);
        const str optional = call.GetString(4, "none");
        call.PushString(text + str::format(":%d:", number) + (flag ? "yes" : "no") + ":" + optional);
        // An explicit nil still counts: Describe('x', 2.9, nil) has three arguments, and the
        // missing fourth falls back to "none".
        call.PushNumber(call.ArgCount());
        call.PushBool(call.IsNil(call.ArgCount() + 1));  // results are not arguments
    });
    BindFunction(L, "Explode", [](TLuaCall&) { throw std::runtime_error("the level file is broken"); });
    // An int is no std::exception and carries no message, so the script gets a general text
    // instead.
    BindFunction(L, "Odd", [](TLuaCall&) { throw 42; });

    EXPECT_TRUE(script.DoLuaString("a, n, past = Describe('x', 2.9, nil)"));
    EXPECT_EQ(script.GetGlobalString("a"), "x:2:no:none");
    EXPECT_EQ(script.GetGlobalNumber("n"), 3);
    EXPECT_TRUE(script.GetGlobalBool("past"));
    // The number 7 is accepted as a string, -2.9 is cut to -2, and 0 counts as true, as it does in
    // Lua.
    EXPECT_TRUE(script.DoLuaString("a = Describe(7, -2.9, 0, 'given')"));
    EXPECT_EQ(script.GetGlobalString("a"), "7:-2:yes:given");

    const struct {
        const char* call;
        const char* message;
    } failures[] = {
        {"Explode()", ":2: Explode: the level file is broken"},
        {"Odd()", ":2: Odd: unexpected C++ exception"},
        {"Describe()", ":2: Describe: argument 1: string expected, got no value"},
        {"Describe('x', 'y')", ":2: Describe: argument 2: number expected, got string"},
        {"Describe('x', 1, true, {})", ":2: Describe: argument 4: string expected, got table"},
    };
    for (const auto& failure : failures) {
        const std::string text = std::string("local ok, err = pcall(function()\n") + failure.call +
                                 "\nend); message = err; failed = not ok";
        EXPECT_TRUE(script.DoLuaString(text.c_str()));
        EXPECT_TRUE(script.GetGlobalBool("failed")) << failure.call;
        EXPECT_NE(script.GetGlobalString("message").std().find(failure.message), std::string::npos)
            << script.GetGlobalString("message").std();
    }

    // A later binding replaces the earlier one.
    BindFunction(L, "Explode", [](TLuaCall& call) { call.PushBool(true); });
    EXPECT_TRUE(script.DoLuaString("calm = Explode()"));
    EXPECT_TRUE(script.GetGlobalBool("calm"));
}

TEST(LuaNumberToInt, TruncatesTowardZeroAndClampsWhatNoIntHolds) {
    // In C++ converting a double that no int can hold is undefined, so the range has to be checked
    // before the cast. 1e20 and infinity give INT_MAX, 2147483647.0 fits exactly, and NaN, which
    // has no nearest int, gives 0.
    const struct {
        double number;
        int expected;
    } cases[] = {
        {3.9, 3},           {-3.9, -3},         {0.5, 0},
        {1e20, INT_MAX},    {-1e20, INT_MIN},   {2147483647.0, INT_MAX},
        {HUGE_VAL, INT_MAX}, {-HUGE_VAL, INT_MIN}, {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LuaNumberToInt(c.number), c.expected) << c.number;
}
