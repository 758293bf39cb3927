/*
 * Keeps the records through which Lua closures reach C++ objects, and decides at each call whether
 * the object may still be used. Bind packs the object, its token and the member function's bytes
 * into the closure's upvalue; LiveObject checks the token against liveObjects before it hands the
 * method out. Forget drops the object's entry, which kills all its records at once without
 * touching Lua.
 */
#include "app/ScriptBridge.h"

#include "framework/script/Script.h"
#include "framework/window/WindowManager.h"

#include <cstring>
#include <unordered_map>

namespace {
// The binding record's fixed part; the member function's bytes follow it.
struct RecordHeader {
    void* object;
    uint64_t token;
};

// Objects that may be reached through their bindings, each with the token
// its records carry; a record whose token no longer matches is dead.
std::unordered_map<const void*, uint64_t>& liveObjects() {
    static std::unordered_map<const void*, uint64_t> objects;
    return objects;
}

// Bindings of one object share a token. Tokens are not reused: if an object with token 5 is
// forgotten and another is built at its address, that one gets a higher number and the old records
// stay dead.
uint64_t tokenFor(void* object) {
    static uint64_t nextToken = 1;
    auto& live = liveObjects();
    auto it = live.find(object);
    if (it != live.end()) return it->second;
    return live[object] = nextToken++;
}

lua_State* scriptState() {
    return TWindowManager::GetInstance()->GetScript()->GetState();
}
}  // namespace

void ScriptBridge::Bind(const char* name, void* object, lua_CFunction adapter, const void* method,
                        std::size_t methodSize) {
    lua_State* L = scriptState();
    auto* record = static_cast<unsigned char*>(lua_newuserdatauv(L, sizeof(RecordHeader) + methodSize, 0));
    const RecordHeader header{object, tokenFor(object)};
    std::memcpy(record, &header, sizeof(header));
    std::memcpy(record + sizeof(header), method, methodSize);
    lua_pushcclosure(L, adapter, 1);
    lua_setglobal(L, name);
}

void ScriptBridge::Forget(const void* object) { liveObjects().erase(object); }

void* ScriptBridge::LiveObject(lua_State* L, void* methodOut, std::size_t methodSize) {
    const auto* record = static_cast<const unsigned char*>(lua_touserdata(L, lua_upvalueindex(1)));
    if (!record) return nullptr;
    RecordHeader header;
    std::memcpy(&header, record, sizeof(header));
    const auto& live = liveObjects();
    const auto it = live.find(header.object);
    if (it == live.end() || it->second != header.token) return nullptr;
    // The record does not store the method's size, so methodSize must equal the one given to Bind.
    std::memcpy(methodOut, record + sizeof(header), methodSize);
    return header.object;
}

void RunScriptText(const str& text) {
    TWindowManager::GetInstance()->GetScript()->DoLuaString(text, -1, 0);
}
