/*
 * Ties script bindings to the life of the object behind them. Bind wraps the function with the
 * object's token, and the wrapper compares that token with the live table before running it.
 * Forget drops the table entry, which silences the object's bindings together.
 */
#include "gamekit/ScriptBridge.h"

#include "framework/script/Script.h"
#include "framework/window/WindowManager.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {
// Objects that may be reached through their bindings, each with the token
// its bindings carry; a binding whose token no longer matches is dead.
std::unordered_map<const void*, uint64_t>& liveObjects() {
    static std::unordered_map<const void*, uint64_t> objects;
    return objects;
}

uint64_t tokenFor(const void* object) {
    // Tokens count up and are not handed out again, so a new object at a forgotten object's
    // address gets a different one and the old bindings stay dead.
    static uint64_t nextToken = 1;
    auto& live = liveObjects();
    auto it = live.find(object);
    if (it != live.end()) return it->second;
    return live[object] = nextToken++;
}

bool isLive(const void* object, uint64_t token) {
    const auto& live = liveObjects();
    const auto it = live.find(object);
    return it != live.end() && it->second == token;
}
}  // namespace

void ScriptBridge::Bind(const char* name, const void* object, TLuaFunction function) {
    const uint64_t token = tokenFor(object);
    BindFunction(TWindowManager::GetInstance()->GetScript()->GetState(), name,
                 [object, token, function = std::move(function)](TLuaCall& call) {
                     if (isLive(object, token)) function(call);
                 });
}

void ScriptBridge::Forget(const void* object) { liveObjects().erase(object); }

void RunScriptText(const str& text) {
    TWindowManager::GetInstance()->GetScript()->DoLuaString(text, -1, 0);
}
