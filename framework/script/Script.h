#pragma once
// A Lua 5.4 state. Script errors are reported on stderr (file, line and
// message, and a line or two of traceback) and the caller goes on.
//
// Scripts are data: the state offers the standard libraries without what
// reaches outside the game (no io, no os.execute/exit/remove/getenv, no C
// modules, no binary chunks, no debug library but debug.traceback);
// dofile, loadfile and require read Lua files of the game data folder.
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
    // it after the text itself in error messages (other values are reserved).
    bool DoLuaString(const str& text, int size = -1, int chunkName = 0);

    // Pushes the compiled chunk of a data-folder Lua file, named after the
    // file in error messages. False (nothing pushed, error reported) when the
    // file is missing or does not compile.
    bool LoadScript(const str& file);
    // Calls the function below `nargs` arguments on the stack, leaving
    // `nresults` results (LUA_MULTRET for all). On an error the error is
    // reported, nothing is left on the stack, and the result is false.
    bool Call(int nargs, int nresults);

    double GetGlobalNumber(const str& name) const;   // 0 when not a number
    void SetGlobalNumber(const str& name, double value);
    str GetGlobalString(const str& name) const;      // "" when not a string or number
    void SetGlobalString(const str& name, const str& value);
    bool GetGlobalBool(const str& name) const;       // Lua truth: false only for nil and false
    void SetGlobalBool(const str& name, bool value);

    // For bindings that work on the state directly (lua_pushcclosure with a
    // userdata upvalue, lua_setglobal ...).
    lua_State* GetState() const { return state_; }

private:
    lua_State* state_ = nullptr;
};
