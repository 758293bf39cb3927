#pragma once
// Calling Lua from C++ without letting an error escape: every call the
// framework makes into scripts goes through here, so every script error is
// reported the same way.
struct lua_State;

// Calls the function below `nargs` arguments on the stack. On success the
// `nresults` results replace them; on an error "file:line: message" and up to
// two traceback lines are written to stderr, the function and its arguments
// are popped, and the result is false. A call that runs fifty million
// instructions (an endless loop) is stopped as an error.
bool ProtectedCall(lua_State* L, int nargs, int nresults);

// Writes a script error on stderr: `message`, then up to two frames of the
// traceback that follows it (as luaL_traceback writes them). The same
// report is written only once per run.
void ReportScriptError(const char* messageWithTraceback);
