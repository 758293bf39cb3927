/*
 * Owns one Lua state, loads text chunks into it, runs them and exchanges globals with C++.
 * RunScript is LoadScript followed by Call: the first leaves a compiled chunk on the stack, the
 * second consumes it through ProtectedCall. Script errors are reported and come back as false. The
 * global accessors leave the stack as they found it.
 */
#include "framework/script/Script.h"

#include "framework/core/Warning.h"
#include "framework/script/ProtectedCall.h"
#include "framework/script/ScriptSandbox.h"

#include "framework/core/DataPaths.h"
#include "framework/core/WholeFile.h"

#include <lua.hpp>

#include <algorithm>
#include <string>

namespace {
// Globals are read and written raw: a script's metatable on _G must not turn
// these calls into unprotected errors.
void pushGlobal(lua_State* L, const str& name) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushlstring(L, name.c_str(), name.length());
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

// Stores the value on the top of the stack (and pops it).
void setGlobal(lua_State* L, const str& name) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushlstring(L, name.c_str(), name.length());
    // The stack is value, globals, name, so -3 is the value. lua_rawset then takes the name and
    // the copy, and the final pop removes the table and the original.
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}
}  // namespace

TScript::TScript() : state_(luaL_newstate()) {
    OpenSandboxedLibraries(state_);
}

TScript::~TScript() {
    lua_close(state_);
}

bool TScript::LoadScript(const str& file) {
    const auto path = DataPaths::Find(file);
    if (!path) {
        Warn(file + ": script not found in the game data");
        return false;
    }
    std::string reason;
    const auto text = ReadWholeFile(*path, &reason);
    if (!text) {
        Warn(file + ": script " + reason);
        return false;
    }
    // The @ tells Lua that the chunk name is a file name, so messages begin with file:line.
    const std::string chunkName = "@" + file.std();
    if (luaL_loadbufferx(state_, text->data(), text->size(), chunkName.c_str(), "t") != LUA_OK) {
        ReportScriptError(lua_tostring(state_, -1));
        lua_pop(state_, 1);
        return false;
    }
    return true;
}

bool TScript::Call(int nargs, int nresults) {
    return ProtectedCall(state_, nargs, nresults);
}

bool TScript::RunScript(const str& file) {
    return LoadScript(file) && Call(0, 0);
}

bool TScript::DoLuaString(const str& text, int size, int /*chunkName*/) {
    // A negative size means the whole text, and a size past the end is cut back: 100 for an
    // 8-character text gives 8.
    const std::size_t length = size < 0 ? text.length() : std::min<std::size_t>(size, text.length());
    if (luaL_loadbufferx(state_, text.c_str(), length, text.c_str(), "t") != LUA_OK) {
        ReportScriptError(lua_tostring(state_, -1));
        lua_pop(state_, 1);
        return false;
    }
    return Call(0, 0);
}

double TScript::GetGlobalNumber(const str& name) const {
    pushGlobal(state_, name);
    // The type is tested exactly: a string such as "12" reads as 0, although lua_tonumber would
    // convert it.
    const double value = lua_type(state_, -1) == LUA_TNUMBER ? lua_tonumber(state_, -1) : 0;
    lua_pop(state_, 1);
    return value;
}

void TScript::SetGlobalNumber(const str& name, double value) {
    lua_pushnumber(state_, value);
    setGlobal(state_, name);
}

str TScript::GetGlobalString(const str& name) const {
    pushGlobal(state_, name);
    const char* text = lua_isstring(state_, -1) ? lua_tostring(state_, -1) : "";
    // Copied before the pop, because Lua may free the string once it is off the stack.
    str value(text);
    lua_pop(state_, 1);
    return value;
}

void TScript::SetGlobalString(const str& name, const str& value) {
    lua_pushlstring(state_, value.c_str(), value.length());
    setGlobal(state_, name);
}

bool TScript::GetGlobalBool(const str& name) const {
    pushGlobal(state_, name);
    const bool value = lua_toboolean(state_, -1);
    lua_pop(state_, 1);
    return value;
}

void TScript::SetGlobalBool(const str& name, bool value) {
    lua_pushboolean(state_, value);
    setGlobal(state_, name);
}
