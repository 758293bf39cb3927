#pragma once
// What a script may reach: the standard libraries minus everything that
// touches the machine outside the game (see Script.h).
struct lua_State;

void OpenSandboxedLibraries(lua_State* L);
