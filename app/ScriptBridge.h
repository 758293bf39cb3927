#pragma once
// Binds member functions of game objects as global functions of the screen
// scripts' Lua state. Each bound function is a Lua closure with one userdata
// upvalue, the binding record, which holds the object and the member
// function; one adapter per call shape converts the Lua arguments, calls the
// member and pushes the result.
//
// A window that binds functions calls ScriptBridge::Forget(this) when it is
// destroyed: its bindings then do nothing until another object binds the same
// names, so a script can never reach a destroyed window.
#include "framework/core/Str.h"

#include <cstdint>
#include <exception>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

class ScriptBridge {
public:
    static void Bind(const char* name, void* object, lua_CFunction adapter, const void* method,
                     std::size_t methodSize);
    static void Forget(const void* object);
    // The object of the record in upvalue 1, or null when it is gone.
    static void* LiveObject(lua_State* L, void* methodOut, std::size_t methodSize);

    // Runs `body`; a C++ exception becomes a Lua error raised by the caller
    // once nothing with a destructor is left on the stack.
    template <class Body>
    static int Guarded(lua_State* L, Body&& body) {
        std::string failure;
        int results = 0;
        try {
            results = body();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown error";
        }
        if (failure.empty()) return results;
        lua_pushstring(L, failure.c_str());
        return -1;
    }
};

namespace bridge_detail {
inline str Text(lua_State* L, int i) {
    const char* s = lua_tostring(L, i);
    return s ? str(s) : str();
}
// Numbers become integers by truncation toward zero.
inline int Int(lua_State* L, int i) { return static_cast<int>(lua_tonumber(L, i)); }

template <class T, class Method, class Call>
int Adapt(lua_State* L, Call call) {
    Method method{};
    T* object = static_cast<T*>(ScriptBridge::LiveObject(L, &method, sizeof(method)));
    if (!object) return 0;
    const int results = ScriptBridge::Guarded(L, [&] { return call(object, method); });
    if (results < 0) return lua_error(L);
    return results;
}

template <class T>
struct Adapters {
    static int Void(lua_State* L) {
        return Adapt<T, void (T::*)()>(L, [](T* o, void (T::*m)()) { (o->*m)(); return 0; });
    }
    static int Bool(lua_State* L) {
        return Adapt<T, bool (T::*)()>(L, [L](T* o, bool (T::*m)()) {
            lua_pushboolean(L, (o->*m)());
            return 1;
        });
    }
    static int Int(lua_State* L) {
        return Adapt<T, int (T::*)()>(L, [L](T* o, int (T::*m)()) {
            lua_pushinteger(L, (o->*m)());
            return 1;
        });
    }
    static int Text(lua_State* L) {
        return Adapt<T, str (T::*)()>(L, [L](T* o, str (T::*m)()) {
            lua_pushstring(L, (o->*m)().c_str());
            return 1;
        });
    }
    static int VoidInt(lua_State* L) {
        return Adapt<T, void (T::*)(int)>(L, [L](T* o, void (T::*m)(int)) {
            (o->*m)(bridge_detail::Int(L, 1));
            return 0;
        });
    }
    static int VoidText(lua_State* L) {
        return Adapt<T, void (T::*)(const str&)>(L, [L](T* o, void (T::*m)(const str&)) {
            (o->*m)(bridge_detail::Text(L, 1));
            return 0;
        });
    }
    static int VoidTextText(lua_State* L) {
        return Adapt<T, void (T::*)(const str&, const str&)>(
            L, [L](T* o, void (T::*m)(const str&, const str&)) {
                (o->*m)(bridge_detail::Text(L, 1), bridge_detail::Text(L, 2));
                return 0;
            });
    }
    static int BoolText(lua_State* L) {
        return Adapt<T, bool (T::*)(const str&)>(L, [L](T* o, bool (T::*m)(const str&)) {
            lua_pushboolean(L, (o->*m)(bridge_detail::Text(L, 1)));
            return 1;
        });
    }
    static int TextText(lua_State* L) {
        return Adapt<T, str (T::*)(const str&)>(L, [L](T* o, str (T::*m)(const str&)) {
            lua_pushstring(L, (o->*m)(bridge_detail::Text(L, 1)).c_str());
            return 1;
        });
    }
    static int BoolTextIntBool(lua_State* L) {
        return Adapt<T, bool (T::*)(const str&, int, bool)>(
            L, [L](T* o, bool (T::*m)(const str&, int, bool)) {
                lua_pushboolean(L, (o->*m)(bridge_detail::Text(L, 1), bridge_detail::Int(L, 2),
                                           lua_toboolean(L, 3) != 0));
                return 1;
            });
    }
    // The first number is a character code.
    static int BoolIntInt(lua_State* L) {
        return Adapt<T, bool (T::*)(char, unsigned)>(L, [L](T* o, bool (T::*m)(char, unsigned)) {
            lua_pushboolean(L, (o->*m)(static_cast<char>(bridge_detail::Int(L, 1)),
                                       static_cast<unsigned>(bridge_detail::Int(L, 2))));
            return 1;
        });
    }
};

template <class T, class Method>
void Install(const char* name, T* object, Method method, lua_CFunction adapter) {
    ScriptBridge::Bind(name, object, adapter, &method, sizeof(method));
}
}  // namespace bridge_detail

// One overload per call shape.
template <class T> void BindFunction(const char* n, T* o, void (T::*m)()) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::Void);
}
template <class T> void BindFunction(const char* n, T* o, bool (T::*m)()) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::Bool);
}
template <class T> void BindFunction(const char* n, T* o, int (T::*m)()) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::Int);
}
template <class T> void BindFunction(const char* n, T* o, str (T::*m)()) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::Text);
}
template <class T> void BindFunction(const char* n, T* o, void (T::*m)(int)) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::VoidInt);
}
template <class T> void BindFunction(const char* n, T* o, void (T::*m)(const str&)) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::VoidText);
}
template <class T> void BindFunction(const char* n, T* o, void (T::*m)(const str&, const str&)) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::VoidTextText);
}
template <class T> void BindFunction(const char* n, T* o, bool (T::*m)(const str&)) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::BoolText);
}
template <class T> void BindFunction(const char* n, T* o, str (T::*m)(const str&)) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::TextText);
}
template <class T> void BindFunction(const char* n, T* o, bool (T::*m)(const str&, int, bool)) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::BoolTextIntBool);
}
template <class T> void BindFunction(const char* n, T* o, bool (T::*m)(char, unsigned)) {
    bridge_detail::Install(n, o, m, &bridge_detail::Adapters<T>::BoolIntInt);
}

// Runs a script text on the window manager's script host.
void RunScriptText(const str& text);
