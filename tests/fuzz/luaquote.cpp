// Names quoted into Lua source: whatever bytes a name holds, the call built
// from it passes exactly that name and does nothing else. The input is split
// into names at 0xfe bytes (which UTF-8 never uses).
#include "framework/script/Script.h"
#include "gamekit/LuaText.h"
#include "screens/PlayerChoicesCall.h"

#include <lua.hpp>

#include <cstdlib>
#include <vector>

namespace {
TScript& script() {
    static TScript* instance = [] {
        auto* s = new TScript();
        s->DoLuaString(
            "function Take(name) taken = { name } end "
            "function UpdatePlayerChoices(current, count, names) taken = names end",
            -1, 0);
        return s;
    }();
    return *instance;
}

// The global "taken" holds exactly these names, in order.
bool takenIs(const std::vector<str>& names) {
    lua_State* L = script().GetState();
    lua_getglobal(L, "taken");
    bool same = lua_istable(L, -1) && luaL_len(L, -1) == static_cast<lua_Integer>(names.size());
    for (std::size_t i = 0; same && i < names.size(); ++i) {
        lua_rawgeti(L, -1, static_cast<lua_Integer>(i + 1));
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        same = lua_type(L, -1) == LUA_TSTRING && std::string(text, length) == names[i].std();
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    lua_pushnil(L);
    lua_setglobal(L, "taken");
    return same;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<str> names;
    std::string name;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0xfe) {
            names.emplace_back(name);
            name.clear();
        } else {
            name += static_cast<char>(data[i]);
        }
    }
    for (const str& name : names) {
        if (!script().DoLuaString(LuaCall("Take", name), -1, 0) || !takenIs({name})) std::abort();
    }
    if (!script().DoLuaString(PlayerChoicesCall(0, static_cast<int>(names.size()), names), -1, 0) ||
        !takenIs(names)) {
        std::abort();
    }
    return 0;
}
