#include "framework/platform/TestDriver.h"

#include "framework/platform/TestDriverBinding.h"

#include <lua.hpp>

namespace fs = std::filesystem;

namespace {
// `require "lib.scene"` loads lib/scene.lua beside the script, and nothing
// else is searched: not the working folder, not LUA_PATH, no C modules.
// Returns false when the folder cannot be written as a module path.
bool searchModulesBeside(lua_State* L, const fs::path& script) {
    const std::string folder = fs::absolute(script).parent_path().string();
    if (folder.find_first_of(";?") != std::string::npos) return false;
    lua_getglobal(L, "package");
    lua_pushstring(L, (folder + "/?.lua").c_str());
    lua_setfield(L, -2, "path");
    lua_pushliteral(L, "");
    lua_setfield(L, -2, "cpath");
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    // The searchers are preload, Lua files, C libraries, C root libraries:
    // keep the first two.
    lua_getfield(L, -1, "searchers");
    for (lua_Integer i = lua_rawlen(L, -1); i > 2; --i) {
        lua_pushnil(L);
        lua_rawseti(L, -2, i);
    }
    lua_pop(L, 2);
    return true;
}
}  // namespace

TestDriver::TestDriver(TDriverHost& host) : host_(host) {
    lua_ = luaL_newstate();
    luaL_openlibs(lua_);
    TestDriverBinding::Install(lua_, *this);
    thread_ = lua_newthread(lua_);
    // Anchored in the registry so that the collector keeps the coroutine.
    luaL_ref(lua_, LUA_REGISTRYINDEX);
}

TestDriver::~TestDriver() { lua_close(lua_); }

void TestDriver::Load(const fs::path& script) {
    if (!searchModulesBeside(lua_, script)) {
        fail("cannot load modules beside " + script.string() + ": its folder name holds ';' or '?'");
        return;
    }
    if (luaL_loadfilex(thread_, script.string().c_str(), "t") != LUA_OK) {
        const char* error = lua_tostring(thread_, -1);
        fail(error ? error : "cannot load " + script.string());
    }
}

void TestDriver::RunFrame() {
    if (state_ != EState::kRunning) return;
    int results = 0;
    const int status = lua_resume(thread_, nullptr, 0, &results);
    if (status == LUA_OK || status == LUA_YIELD) {
        lua_pop(thread_, results);
        if (failText_) {
            fail(*failText_);
        } else if (status == LUA_OK) {
            state_ = EState::kFinished;
        }
        return;
    }
    const char* error = lua_tostring(thread_, -1);
    std::string message = failText_ ? *failText_ : error ? error : "error object is not a string";
    luaL_traceback(lua_, thread_, nullptr, 0);
    message += '\n';
    message += lua_tostring(lua_, -1);
    lua_pop(lua_, 1);
    fail(message);
}

void TestDriver::fail(const std::string& message) {
    state_ = EState::kFailed;
    failure_ = message;
}
