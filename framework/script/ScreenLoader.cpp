/*
 * Runs a screen script for one result and hands that value to TLayoutBuilder, which makes the
 * window from it.
 */
#include "framework/script/ScreenLoader.h"

#include "framework/script/LayoutBuilder.h"
#include "framework/script/Script.h"
#include "framework/window/ModalWindow.h"

#include <lua.hpp>

namespace {
// Puts the Lua stack back however the build ends.
class StackGuard {
public:
    explicit StackGuard(lua_State* L) : state_(L), top_(lua_gettop(L)) {}
    ~StackGuard() { lua_settop(state_, top_); }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

private:
    lua_State* state_;
    int top_;
};
}  // namespace

std::unique_ptr<TModalWindow> LoadScreen(TScript& script, const str& file, TModalWindow* under) {
    lua_State* L = script.GetState();
    // Declared before the script runs, so its destructor drops the script's result only after
    // BuildScreen has read it at index -1.
    StackGuard guard(L);
    if (!script.LoadScript(file) || !script.Call(0, 1)) return nullptr;
    return TLayoutBuilder(L, file).BuildScreen(-1, under);
}
