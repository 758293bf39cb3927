#pragma once
// Building script texts from data: a text placed between single quotes in a
// script must stay one string whatever it contains.
#include "framework/core/Str.h"

// The text escaped for use between single quotes in Lua source.
str EscapeLuaString(const str& text);

// The script call `function('argument');` with the argument escaped.
str LuaCall(const char* function, const str& argument);
