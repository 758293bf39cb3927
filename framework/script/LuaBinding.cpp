/*
 * Wraps C++ functions as Lua globals and gives them typed access to arguments and results.
 * BindFunction stores the function and its name in a userdata that becomes the single upvalue of a
 * callBinding closure. When a script calls the global, callBinding makes a TLuaCall, runs the
 * function and turns an exception into a Lua error. The getters throw through Require and Fail;
 * the Push methods add values to the Lua stack and count them, and that count is what callBinding
 * returns to Lua.
 */
#include "framework/script/LuaBinding.h"

#include "framework/script/LuaNumber.h"

#include <lua.hpp>

#include <cstdio>
#include <new>

namespace {
const char* const kBindingMetatable = "umbravale.binding";

struct Binding {
    TLuaFunction function;
    char name[64];
};

// Lua frees the userdata's memory itself, so only the destructor runs here, which releases the
// std::function and its captures.
int collectBinding(lua_State* L) {
    static_cast<Binding*>(lua_touserdata(L, 1))->~Binding();
    return 0;
}

// The one place where C++ meets a Lua call. The error text is copied out of
// the exception before the Lua error is raised, so that nothing with a
// destructor is alive in this frame when lua_error jumps away.
int callBinding(lua_State* L) {
    auto* binding = static_cast<Binding*>(lua_touserdata(L, lua_upvalueindex(1)));
    char message[512];
    message[0] = '\0';
    // -1 marks a call that ended in an exception; a function that pushed nothing still yields 0
    // and returns normally.
    int results = -1;
    try {
        TLuaCall call(L, binding->name);
        binding->function(call);
        results = call.ResultCount();
    } catch (const std::exception& e) {
        std::snprintf(message, sizeof message, "%s: %s", binding->name, e.what());
    } catch (...) {
        std::snprintf(message, sizeof message, "%s: unexpected C++ exception", binding->name);
    }
    if (results >= 0) return results;
    luaL_where(L, 1);
    lua_pushstring(L, message);
    lua_concat(L, 2);
    return lua_error(L);
}
}  // namespace

// The argument count is taken before results are pushed. With one argument and one result, slot 2
// is occupied but TypeOf(2) still gives LUA_TNONE.
TLuaCall::TLuaCall(lua_State* L, const char* functionName)
    : state_(L), name_(functionName), args_(lua_gettop(L)) {}

int TLuaCall::ArgCount() const { return args_; }

int TLuaCall::TypeOf(int index) const {
    return index >= 1 && index <= args_ ? lua_type(state_, index) : LUA_TNONE;
}

bool TLuaCall::IsNil(int index) const { return TypeOf(index) <= LUA_TNIL; }

bool TLuaCall::IsTable(int index) const { return TypeOf(index) == LUA_TTABLE; }

void TLuaCall::Require(int index, int luaType, const char* expected) const {
    const int type = TypeOf(index);
    const bool ok = type == luaType || (luaType == LUA_TSTRING && type == LUA_TNUMBER);
    if (!ok) {
        Fail("argument " + std::to_string(index) + ": " + expected + " expected, got " + lua_typename(state_, type));
    }
}

str TLuaCall::GetString(int index) const {
    Require(index, LUA_TSTRING, "string");
    std::size_t length = 0;
    // For a number, lua_tolstring turns the stack slot itself into a string, so a later GetNumber
    // on the same index fails.
    const char* text = lua_tolstring(state_, index, &length);
    return str(text, length);
}

double TLuaCall::GetNumber(int index) const {
    Require(index, LUA_TNUMBER, "number");
    return lua_tonumber(state_, index);
}

int TLuaCall::GetInt(int index) const {
    return LuaNumberToInt(GetNumber(index));
}

bool TLuaCall::GetBool(int index) const { return TypeOf(index) > LUA_TNIL && lua_toboolean(state_, index); }

str TLuaCall::GetString(int index, const str& fallback) const {
    return IsNil(index) ? fallback : GetString(index);
}

double TLuaCall::GetNumber(int index, double fallback) const {
    return IsNil(index) ? fallback : GetNumber(index);
}

int TLuaCall::GetInt(int index, int fallback) const {
    return IsNil(index) ? fallback : GetInt(index);
}

void TLuaCall::PushString(const str& value) {
    lua_pushlstring(state_, value.c_str(), value.length());
    ++results_;
}

void TLuaCall::PushNumber(double value) {
    lua_pushnumber(state_, value);
    ++results_;
}

void TLuaCall::PushInt(int value) {
    lua_pushinteger(state_, value);
    ++results_;
}

void TLuaCall::PushBool(bool value) {
    lua_pushboolean(state_, value);
    ++results_;
}

void TLuaCall::PushNil() {
    lua_pushnil(state_);
    ++results_;
}

void TLuaCall::PushArgument(int index) {
    lua_pushvalue(state_, index);
    ++results_;
}

void TLuaCall::Fail(const std::string& message) const { throw TLuaError(message); }

void BindFunction(lua_State* L, const char* name, TLuaFunction function) {
    void* memory = lua_newuserdatauv(L, sizeof(Binding), 0);
    auto* binding = new (memory) Binding{std::move(function), {}};
    std::snprintf(binding->name, sizeof binding->name, "%s", name);
    // The metatable is created once per state and shared by the bindings. __gc must be in it
    // before lua_setmetatable, because Lua marks an object for finalization only then.
    if (luaL_newmetatable(L, kBindingMetatable)) {
        lua_pushcfunction(L, collectBinding);
        lua_setfield(L, -2, "__gc");
    }
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, callBinding, 1);
    lua_setglobal(L, name);
}
