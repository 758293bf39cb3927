#include "framework/script/ScriptSandbox.h"

#include "framework/core/DataPaths.h"
#include "framework/core/WholeFile.h"

#include <lua.hpp>

#include <string>

namespace {
// Loads a Lua text file of the data folder, named "@name" so that error
// messages say "name:line:". Pushes the chunk, or nil and a message.
int loadDataFile(lua_State* L, const char* name) {
    const auto path = DataPaths::Find(name);
    if (!path) {
        lua_pushnil(L);
        lua_pushfstring(L, "%s: no such file in the game data", name);
        return 2;
    }
    std::string reason;
    const auto read = ReadWholeFile(*path, &reason);
    if (!read) {
        lua_pushnil(L);
        lua_pushfstring(L, "%s: %s", name, reason.c_str());
        return 2;
    }
    const std::string& text = *read;
    const std::string chunkName = std::string("@") + name;
    if (luaL_loadbufferx(L, text.data(), text.size(), chunkName.c_str(), "t") != LUA_OK) {
        lua_pushnil(L);
        lua_insert(L, -2);
        return 2;
    }
    return 1;
}

int dataLoadfile(lua_State* L) {
    return loadDataFile(L, luaL_checkstring(L, 1));
}

int dataDofile(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    lua_settop(L, 1);
    if (loadDataFile(L, name) != 1) return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

// require("a.b") finds "a/b.lua" in the data folder.
int dataSearcher(lua_State* L) {
    std::string file = luaL_checkstring(L, 1);
    for (char& c : file) {
        if (c == '.') c = '/';
    }
    file += ".lua";
    if (loadDataFile(L, file.c_str()) != 1) {
        lua_pushfstring(L, "\n\tno file '%s' in the game data", file.c_str());
        return 1;
    }
    lua_pushstring(L, file.c_str());
    return 2;
}

void clearFields(lua_State* L, const char* table, std::initializer_list<const char*> fields) {
    lua_getglobal(L, table);
    for (const char* field : fields) {
        lua_pushnil(L);
        lua_setfield(L, -2, field);
    }
    lua_pop(L, 1);
}

// load() takes text only: precompiled chunks are not checked by Lua and
// could corrupt the state.
const char* const kTextOnlyLoad = R"(
local rawload = load
load = function(chunk, name, mode, ...)
  if select('#', ...) > 0 then return rawload(chunk, name, 't', ...) end
  return rawload(chunk, name, 't')
end
)";
}  // namespace

void OpenSandboxedLibraries(lua_State* L) {
    luaL_openlibs(L);

    lua_pushnil(L);
    lua_setglobal(L, "io");
    clearFields(L, "os", {"execute", "exit", "getenv", "remove", "rename", "tmpname", "setlocale"});

    // Only debug.traceback stays: the rest can reach into any function.
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    lua_newtable(L);
    lua_insert(L, -2);
    lua_setfield(L, -2, "traceback");
    lua_setglobal(L, "debug");
    lua_pop(L, 1);

    lua_register(L, "loadfile", dataLoadfile);
    lua_register(L, "dofile", dataDofile);

    // require: preloaded modules and Lua files of the data folder, no C modules.
    lua_getglobal(L, "package");
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    lua_pushstring(L, "");
    lua_setfield(L, -2, "path");
    lua_pushstring(L, "");
    lua_setfield(L, -2, "cpath");
    lua_getfield(L, -1, "searchers");
    lua_rawgeti(L, -1, 1);
    lua_newtable(L);
    lua_insert(L, -2);
    lua_rawseti(L, -2, 1);
    lua_pushcfunction(L, dataSearcher);
    lua_rawseti(L, -2, 2);
    lua_setfield(L, -3, "searchers");
    lua_pop(L, 2);

    luaL_dostring(L, kTextOnlyLoad);
}
