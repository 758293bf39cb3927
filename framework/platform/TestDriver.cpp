#include "framework/platform/TestDriver.h"

#include "framework/platform/TestDriverBinding.h"

#include <lua.hpp>

TestDriver::TestDriver(TDriverHost& host) : host_(host) {
    lua_ = luaL_newstate();
    luaL_openlibs(lua_);
    TestDriverBinding::Install(lua_, *this);
    thread_ = lua_newthread(lua_);
    // Anchored in the registry so that the collector keeps the coroutine.
    luaL_ref(lua_, LUA_REGISTRYINDEX);
}

TestDriver::~TestDriver() { lua_close(lua_); }

void TestDriver::Load(const std::filesystem::path& script) {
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
