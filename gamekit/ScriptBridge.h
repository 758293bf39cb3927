#pragma once
// Binds member functions of game objects as global functions of the screen
// scripts' Lua state, on the framework's call wrapper (TLuaCall), which turns
// C++ exceptions into Lua errors. One adapter per call shape reads the
// arguments (missing ones read as "" and 0), calls the member and pushes the
// result.
//
// A window that binds functions calls ScriptBridge::Forget(this) when it is
// destroyed: its bindings then do nothing until another object binds the same
// names, so a script can never reach a destroyed window.
#include "framework/core/Str.h"
#include "framework/script/LuaBinding.h"

class ScriptBridge {
public:
    // Sets the global `name` to run `function` while `object` is live.
    static void Bind(const char* name, const void* object, TLuaFunction function);
    static void Forget(const void* object);
};

// One overload per call shape.
template <class T> void BindFunction(const char* n, T* o, void (T::*m)()) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall&) { (o->*m)(); });
}
template <class T> void BindFunction(const char* n, T* o, bool (T::*m)()) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) { call.PushBool((o->*m)()); });
}
template <class T> void BindFunction(const char* n, T* o, int (T::*m)()) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) { call.PushInt((o->*m)()); });
}
template <class T> void BindFunction(const char* n, T* o, str (T::*m)()) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) { call.PushString((o->*m)()); });
}
template <class T> void BindFunction(const char* n, T* o, void (T::*m)(int)) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) { (o->*m)(call.GetInt(1, 0)); });
}
template <class T> void BindFunction(const char* n, T* o, void (T::*m)(const str&)) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) { (o->*m)(call.GetString(1, str())); });
}
template <class T> void BindFunction(const char* n, T* o, void (T::*m)(const str&, const str&)) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) { (o->*m)(call.GetString(1, str()), call.GetString(2, str())); });
}
template <class T> void BindFunction(const char* n, T* o, void (T::*m)(int, const str&)) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) { (o->*m)(call.GetInt(1, 0), call.GetString(2, str())); });
}
template <class T> void BindFunction(const char* n, T* o, bool (T::*m)(const str&)) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) { call.PushBool((o->*m)(call.GetString(1, str()))); });
}
template <class T> void BindFunction(const char* n, T* o, str (T::*m)(const str&)) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) { call.PushString((o->*m)(call.GetString(1, str()))); });
}
template <class T> void BindFunction(const char* n, T* o, bool (T::*m)(const str&, int, bool)) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) {
        call.PushBool((o->*m)(call.GetString(1, str()), call.GetInt(2, 0), call.GetBool(3)));
    });
}
// The first number is a character code.
template <class T> void BindFunction(const char* n, T* o, bool (T::*m)(char, unsigned)) {
    ScriptBridge::Bind(n, o, [o, m](TLuaCall& call) {
        call.PushBool((o->*m)(static_cast<char>(call.GetInt(1, 0)), static_cast<unsigned>(call.GetInt(2, 0))));
    });
}

// Runs a script text on the window manager's script host.
void RunScriptText(const str& text);
