#pragma once
// The test driver's Lua functions (frames, click, window, game, ...).
struct lua_State;
class TestDriver;

namespace TestDriverBinding {
// Sets the driver's functions as globals of its Lua state.
void Install(lua_State* state, TestDriver& driver);
}
