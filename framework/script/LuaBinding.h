#pragma once
// How the framework sets C++ functions as Lua globals.
//
//     BindFunction(L, "PopModal", [](TLuaCall& call) {
//         TWindowManager::GetInstance()->PopModal(call.GetString(1));
//     });
//
// A bound function reads its arguments and pushes its results through
// TLuaCall. Wrong arguments, and any C++ exception the function lets out,
// become a Lua error "file:line: Name: message" at the script's call: one
// wrapper does this for every bound function, so no exception ever unwinds
// through Lua. A bound function must therefore not raise Lua errors itself
// (luaL_check*, lua_error): throw TLuaError instead.
#include "framework/core/Str.h"

#include <functional>
#include <stdexcept>

struct lua_State;

// A script-facing error; its text becomes the Lua error message.
class TLuaError : public std::runtime_error {
public:
    explicit TLuaError(const std::string& message) : std::runtime_error(message) {}
};

class TLuaCall {
public:
    TLuaCall(lua_State* L, const char* functionName);

    int ArgCount() const;
    // True when argument `index` (from 1) is absent or nil.
    bool IsNil(int index) const;
    bool IsTable(int index) const;

    // Required arguments: a TLuaError names the function and the argument
    // when one is absent or of another type. Strings accept numbers;
    // integers follow LuaNumberToInt (truncated, clamped, NaN is 0).
    str GetString(int index) const;
    double GetNumber(int index) const;
    int GetInt(int index) const;
    // Lua truth: nil and false are false, everything else is true.
    bool GetBool(int index) const;

    // Optional arguments: the fallback when absent or nil.
    str GetString(int index, const str& fallback) const;
    double GetNumber(int index, double fallback) const;
    int GetInt(int index, int fallback) const;

    void PushString(const str& value);
    void PushNumber(double value);
    // A Lua integer, so that scripts show it without a decimal point.
    void PushInt(int value);
    void PushBool(bool value);
    void PushNil();
    // Returns argument `index` itself (a table, say) as a result.
    void PushArgument(int index);
    int ResultCount() const { return results_; }

    [[noreturn]] void Fail(const std::string& message) const;
    lua_State* GetState() const { return state_; }
    const char* GetFunctionName() const { return name_; }

private:
    void Require(int index, int luaType, const char* expected) const;
    // The Lua type of argument `index`; LUA_TNONE past the arguments (where
    // results may already be pushed).
    int TypeOf(int index) const;

    lua_State* state_;
    const char* name_;
    int args_;
    int results_ = 0;
};

typedef std::function<void(TLuaCall&)> TLuaFunction;

// Sets the global `name` to a Lua function that runs `function`; a later
// binding under the same name replaces it.
void BindFunction(lua_State* L, const char* name, TLuaFunction function);
