/*
 * Copies a Lua table into a TWindowStyle, letting the Lua type of each value choose the setter. An
 * entry that does not fit is passed to `report` and the loop goes on, so a bad entry costs only
 * itself. Each pass must leave just the key on the stack for lua_next.
 */
#include "framework/script/LayoutStyle.h"

#include "framework/window/WindowStyle.h"

#include <lua.hpp>

namespace {
// A colour table: three or four numbers.
bool readColor(lua_State* L, int index, TColor& color) {
    const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, index));
    // Checked before the loop so that `parts` cannot overflow. With three numbers alpha stays 1:
    // {1, 0.5, 0} becomes (1, 0.5, 0, 1).
    if (count < 3 || count > 4) return false;
    float parts[4] = {0, 0, 0, 1};
    for (lua_Integer i = 1; i <= count; ++i) {
        lua_rawgeti(L, index, i);
        const bool number = lua_type(L, -1) == LUA_TNUMBER;
        parts[i - 1] = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        // Tested after the pop, so a failure leaves the stack balanced and `color` unchanged.
        if (!number) return false;
    }
    color = TColor(parts[0], parts[1], parts[2], parts[3]);
    return true;
}
}  // namespace

void ReadLayoutStyle(lua_State* L, int index, TWindowStyle& style,
                     const std::function<void(const std::string&)>& report) {
    // A relative index such as -1 would point elsewhere once the first key is pushed.
    index = lua_absindex(L, index);
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        if (lua_type(L, -2) != LUA_TSTRING) {
            report(std::string("style keys must be names, not ") + luaL_typename(L, -2));
            lua_pop(L, 1);
            continue;
        }
        const str key(lua_tostring(L, -2));
        // The type is exact, so "12" in quotes is stored as a string.
        switch (lua_type(L, -1)) {
            case LUA_TNUMBER:
                style.SetNumber(key, lua_tonumber(L, -1));
                break;
            case LUA_TBOOLEAN:
                style.SetBool(key, lua_toboolean(L, -1));
                break;
            case LUA_TSTRING:
                style.SetString(key, str(lua_tostring(L, -1)));
                break;
            case LUA_TTABLE: {
                TColor color;
                if (readColor(L, lua_gettop(L), color)) {
                    style.SetColor(key, color);
                } else {
                    report("style '" + key.std() + "': a colour is {r, g, b} or {r, g, b, a}, numbers 0 to 1");
                }
                break;
            }
            default:
                report("style '" + key.std() + "': a number, boolean, string or colour expected, got " +
                       luaL_typename(L, -1));
        }
        lua_pop(L, 1);
    }
}
