#pragma once
// The Lua functions of screen scripts, set in the window manager's script
// host: Window{...} (a layout entry), DoModal(file), SwapToModal(file),
// PopModal(name), SetText(name, text) and GetText(name). See data/README.md.
struct lua_State;

void BindScreenFunctions(lua_State* L);
