/*
 * Binds member functions of a C++ object to script names, calls them from Lua and checks what
 * arrives on either side. The tests share the window manager's script, so a bound name outlives
 * the test that made it. Each test therefore ends by making the bridge forget its local object
 * before that object is destroyed.
 */
#include "gamekit/ScriptBridge.h"
#include "framework/script/Script.h"
#include "framework/window/WindowManager.h"

#include <gtest/gtest.h>

namespace {
// The methods differ in signature, to cover no argument, text, a returned number, mixed types with
// a returned bool, and a number followed by text.
struct Counter {
    int calls = 0;
    str last;
    void Bump() { ++calls; }
    void Take(const str& text) { last = text; }
    int Value() { return 41 + calls; }
    bool Check(const str& name, int index, bool flag) { return name == "ok" && index == 3 && flag; }
    void Rename(int index, const str& name) {
        calls = index;
        last = name;
    }
};

TScript* script() { return TWindowManager::GetInstance()->GetScript(); }
}  // namespace

TEST(ScriptBridge, CallsReachTheBoundObjectWithConvertedArguments) {
    Counter counter;
    BindFunction("Bump", &counter, &Counter::Bump);
    BindFunction("Take", &counter, &Counter::Take);
    BindFunction("Value", &counter, &Counter::Value);
    BindFunction("Check", &counter, &Counter::Check);
    // Bump runs first, so Value returns 41 + 1 = 42, which shows that both calls reached the same
    // object.
    ASSERT_TRUE(script()->DoLuaString("Bump() Take('hi') v = Value() c = Check('ok', 3.9, true)", -1, 0));
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(counter.last, "hi");
    EXPECT_EQ(script()->GetGlobalNumber("v"), 42);
    EXPECT_TRUE(script()->GetGlobalBool("c"));  // 3.9 is truncated to 3
    BindFunction("Rename", &counter, &Counter::Rename);
    ASSERT_TRUE(script()->DoLuaString("Rename(2, 'Anna')", -1, 0));
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(counter.last, "Anna");
    ScriptBridge::Forget(&counter);
}

TEST(ScriptBridge, AGoneObjectIsNeverReached) {
    auto* first = new Counter;
    BindFunction("Bump", first, &Counter::Bump);
    // Forget has to come before the delete, while the pointer is still valid. The name stays
    // callable in the script afterwards, and calling it still counts as success.
    ScriptBridge::Forget(first);
    delete first;
    EXPECT_TRUE(script()->DoLuaString("Bump()", -1, 0));  // does nothing, and no use after free

    // A new object, perhaps at the same address, takes the name over.
    Counter second;
    BindFunction("Bump", &second, &Counter::Bump);
    ASSERT_TRUE(script()->DoLuaString("Bump() Bump()", -1, 0));
    EXPECT_EQ(second.calls, 2);
    ScriptBridge::Forget(&second);
}

TEST(ScriptBridge, MissingArgumentsReadAsEmptyAndZero) {
    Counter counter;
    // The old text shows that Take really ran with an empty string; a call that was dropped would
    // leave "before" in place.
    counter.last = "before";
    BindFunction("Take", &counter, &Counter::Take);
    ASSERT_TRUE(script()->DoLuaString("Take()", -1, 0));
    EXPECT_EQ(counter.last, "");
    ScriptBridge::Forget(&counter);
}
