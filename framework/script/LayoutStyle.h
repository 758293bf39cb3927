#pragma once
// Reads the `style` table of a layout entry into a TWindowStyle.
#include <functional>
#include <string>

struct lua_State;
class TWindowStyle;

// Values may be numbers, booleans, strings or colours {r, g, b [, a]}
// (components 0 to 1). A key of another kind is left out and reported
// through `report` with the reason.
void ReadLayoutStyle(lua_State* L, int index, TWindowStyle& style,
                     const std::function<void(const std::string&)>& report);
