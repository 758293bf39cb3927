#include "framework/script/ProtectedCall.h"

#include "framework/core/Warning.h"

#include <lua.hpp>

#include <string>

namespace {
// Message handler: the error text plus the traceback of where it happened.
int addTraceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (!message) {
        message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    luaL_traceback(L, L, message, 1);
    return 1;
}

constexpr int kTracebackLines = 2;

// A script that never returns (an endless loop in a data file) must not
// freeze the game: a call from C++ into Lua, with all it calls in turn, may
// run this many instructions before it is stopped with an error.
constexpr int kInstructionsPerCheck = 1000000;
constexpr int kChecksPerCall = 50;
int callDepth = 0;
int checksMade = 0;

void countInstructions(lua_State* L, lua_Debug*) {
    if (callDepth > 0 && ++checksMade > kChecksPerCall) {
        luaL_error(L, "the script ran too long and was stopped (an endless loop?)");
    }
}
}  // namespace

void ReportScriptError(const char* messageWithTraceback) {
    const std::string text = messageWithTraceback ? messageWithTraceback : "(no error message)";
    const std::size_t marker = text.find("\nstack traceback:");
    std::string report = text.substr(0, marker);
    if (marker != std::string::npos) {
        // Frames are "\n\t<where>: in <what>"; frames of C functions say little.
        std::size_t pos = text.find('\n', marker + 1);
        int shown = 0;
        while (pos != std::string::npos && shown < kTracebackLines) {
            const std::size_t next = text.find('\n', pos + 1);
            std::string frame = text.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
            if (!frame.empty() && frame[0] == '\t') frame.erase(0, 1);
            if (frame.rfind("[C]", 0) != 0 && frame.rfind("(", 0) != 0) {
                report += "\n    " + frame;
                ++shown;
            }
            pos = next;
        }
    }
    // A broken command fails again on every click: once on stderr is enough.
    WarnOnce("script error: " + report, report);
}

bool ProtectedCall(lua_State* L, int nargs, int nresults) {
    const int functionIndex = lua_gettop(L) - nargs;
    lua_pushcfunction(L, addTraceback);
    lua_insert(L, functionIndex);
    if (callDepth == 0) checksMade = 0;
    lua_sethook(L, countInstructions, LUA_MASKCOUNT, kInstructionsPerCheck);
    ++callDepth;
    const int status = lua_pcall(L, nargs, nresults, functionIndex);
    --callDepth;
    lua_remove(L, functionIndex);
    if (status == LUA_OK) return true;
    ReportScriptError(lua_tostring(L, -1));
    lua_pop(L, 1);
    return false;
}
