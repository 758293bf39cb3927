/*
 * Holds a Lua value in the registry under an integer key and frees that key on destruction or
 * reassignment. A null state_ marks an empty or moved-from object; a set one must be destroyed
 * before its lua_State is closed.
 */
#include "framework/script/LuaRef.h"

#include "framework/script/ProtectedCall.h"

#include <lua.hpp>

#include <utility>

TLuaRef::TLuaRef(lua_State* L, int index) : state_(L) {
    lua_pushvalue(L, index);
    ref_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

TLuaRef::~TLuaRef() { Release(); }

TLuaRef::TLuaRef(TLuaRef&& other) noexcept
    : state_(std::exchange(other.state_, nullptr)), ref_(other.ref_) {}

TLuaRef& TLuaRef::operator=(TLuaRef&& other) noexcept {
    if (this != &other) {
        // Released first, or the old registry entry would never be freed.
        Release();
        state_ = std::exchange(other.state_, nullptr);
        ref_ = other.ref_;
    }
    return *this;
}

void TLuaRef::Release() {
    if (state_) luaL_unref(state_, LUA_REGISTRYINDEX, ref_);
    state_ = nullptr;
}

void TLuaRef::Push() const {
    lua_rawgeti(state_, LUA_REGISTRYINDEX, ref_);
}

bool TLuaRef::Call() const {
    if (!state_) return false;
    Push();
    return ProtectedCall(state_, 0, 0);
}
