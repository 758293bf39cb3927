#pragma once
// A Lua 5.4 state. Script errors are reported on stderr (file, line and
// message) and the caller goes on.
#include "framework/core/Str.h"

struct lua_State;

class TScript {
public:
    TScript();
    ~TScript();
    TScript(const TScript&) = delete;
    TScript& operator=(const TScript&) = delete;

    // Runs a file of the data folder. False when it is missing or fails.
    bool RunScript(const str& file);
    // Runs a text. `size` -1 means the text's own length; `chunkName` 0 names
    // it after the text itself in error messages.
    bool DoLuaString(const str& text, int size = -1, int chunkName = 0);

    double GetGlobalNumber(const str& name) const;   // 0 when not a number
    void SetGlobalNumber(const str& name, double value);
    str GetGlobalString(const str& name) const;      // "" when not a string
    bool GetGlobalBool(const str& name) const;

    lua_State* GetState() const { return state_; }

private:
    lua_State* state_ = nullptr;
};
