/*
 * Turns nested Lua tables into a tree of windows, working depth first. BuildScreen hands the root
 * table to Build, which checks its keys, creates the window, applies the fields and calls itself
 * for each child with the new window as parent. All of them work on one Lua stack, so every step
 * has to pop what it pushed. Problems go to Report with the position found by WhereOf, and
 * building carries on with what remains.
 */
#include "framework/script/LayoutBuilder.h"

#include "framework/core/Warning.h"
#include "framework/script/LayoutStyle.h"
#include "framework/script/LuaNumber.h"
#include "framework/script/LuaRef.h"
#include "framework/window/Button.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

#include <lua.hpp>

#include <memory>
#include <optional>
#include <string>

namespace {
// Only the address of this variable is used: as a light userdata key it cannot collide with a
// string or number key in a script's table.
char whereKey;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

const char* const kFields[] = {"type", "name", "x", "y", "w", "h", "visible", "enabled", "command", "style"};

bool isField(const char* key) {
    for (const char* field : kFields) {
        if (std::string(field) == key) return true;
    }
    return false;
}

}  // namespace

void* TLayoutBuilder::WhereKey() { return &whereKey; }

// `index` must be absolute, because the key pushed first would shift a negative one. Without a
// recorded position the file name alone is given.
std::string TLayoutBuilder::WhereOf(int index) const {
    lua_pushlightuserdata(state_, WhereKey());
    lua_rawget(state_, index);
    std::string where = lua_type(state_, -1) == LUA_TSTRING ? lua_tostring(state_, -1) : file_.std();
    lua_pop(state_, 1);
    return where;
}

void TLayoutBuilder::Report(const std::string& where, const std::string& message) const {
    Warn(where + ": " + message);
}

std::unique_ptr<TModalWindow> TLayoutBuilder::BuildScreen(int index, TModalWindow* under) {
    // Fixed as an absolute index because Build pushes values while it still reads the table.
    index = lua_absindex(state_, index);
    if (!lua_istable(state_, index)) {
        Report(file_.std(), "a screen script returns its window: return Window{ type = \"ModalWindow\", ... }");
        return nullptr;
    }
    // The cast holds because Build, when given no parent, returns either a TModalWindow or null.
    return std::unique_ptr<TModalWindow>(static_cast<TModalWindow*>(Build(index, nullptr, under)));
}

TWindow* TLayoutBuilder::Build(int index, TWindow* parent, TModalWindow* under) {
    lua_State* L = state_;
    // Lua does not grow its stack for C code by itself, and each level of nesting keeps its child
    // table there, so every level reserves its own room.
    if (!lua_checkstack(L, 8)) {
        Report(file_.std(), "layout nested too deeply");
        return nullptr;
    }
    const int base = lua_gettop(L);
    const std::string where = WhereOf(index);

    // Fields that are not part of the layout API, and children that are not tables.
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        // The type is tested before lua_tostring is used, since that would turn a number key into
        // a string in place and confuse lua_next.
        const int keyType = lua_type(L, -2);
        if (keyType == LUA_TNUMBER) {
            if (!lua_istable(L, -1)) {
                Report(where, "child " + std::to_string(lua_tointeger(L, -2)) + " is not a Window{...}");
            }
        } else if (keyType == LUA_TSTRING ? !isField(lua_tostring(L, -2))
                                          : !(keyType == LUA_TLIGHTUSERDATA && lua_touserdata(L, -2) == WhereKey())) {
            const char* key = keyType == LUA_TSTRING ? lua_tostring(L, -2) : luaL_typename(L, -2);
            Report(where, std::string("unknown field '") + key +
                              "' (fields: type, name, x, y, w, h, visible, enabled, command, style)");
        }
        // Pops the value but leaves the key, from which lua_next continues.
        lua_pop(L, 1);
    }

    // Pushes the field; false (and the field popped) when it is absent, or
    // of the wrong type, which is reported.
    const auto field = [&](const char* name, int luaType, const char* expected) {
        lua_pushstring(L, name);
        lua_rawget(L, index);
        // Types must match exactly: the string "12" is refused for a number field although Lua
        // could convert it. On success the value stays on the stack for the caller to pop.
        if (lua_type(L, -1) == luaType) return true;
        if (!lua_isnil(L, -1)) {
            Report(where, std::string("field '") + name + "' must be " + expected + ", got " + luaL_typename(L, -1));
        }
        lua_pop(L, 1);
        return false;
    };
    const auto stringField = [&](const char* name, const str& fallback) {
        if (!field(name, LUA_TSTRING, "a string")) return fallback;
        str value(lua_tostring(L, -1));
        lua_pop(L, 1);
        return value;
    };
    // An empty result keeps a missing field apart from a given 0, so that each caller can choose
    // its own default.
    const auto numberField = [&](const char* name) -> std::optional<int> {
        if (!field(name, LUA_TNUMBER, "a number")) return std::nullopt;
        const int value = LuaNumberToInt(lua_tonumber(L, -1));
        lua_pop(L, 1);
        return value;
    };
    // A missing or mistyped field counts as true, so windows are visible and enabled unless the
    // script says false.
    const auto boolField = [&](const char* name) {
        if (!field(name, LUA_TBOOLEAN, "true or false")) return true;
        const bool value = lua_toboolean(L, -1);
        lua_pop(L, 1);
        return value;
    };

    const str type = stringField("type", "Window");
    TWindow* window = TWindowManager::GetInstance()->CreateWindow(type);
    if (!window) {
        Report(where, "unknown window type '" + type.std() + "'; this window and its children are left out");
        return nullptr;
    }
    if (!parent) {
        if (!window->IsKindOf(TModalWindow::ClassId())) {
            Report(where, "the top window of a screen must be a ModalWindow, not '" + type.std() + "'");
            // Nothing owns the window yet, so it has to be deleted here.
            delete window;
            return nullptr;
        }
        static_cast<TModalWindow*>(window)->SetParentModal(under);
    } else {
        parent->AdoptChild(window);
    }

    // A missing size is taken from the parent, or from the screen for the top window. In a parent
    // of 300 by 200, x = 20 and w = 100 alone give the rectangle (20, 0, 120, 200).
    const TRect area = parent ? parent->GetWindowRect() : TRect(0, 0, kScreenWidth, kScreenHeight);
    const int x = numberField("x").value_or(0);
    const int y = numberField("y").value_or(0);
    const int w = numberField("w").value_or(area.Width());
    const int h = numberField("h").value_or(area.Height());
    window->SetName(stringField("name", ""));
    window->SetWindowPos(TRect(x, y, x + w, y + h));
    // Only the visible bit changes; the other flags the window was created with are kept.
    const unsigned flags = window->GetFlags();
    window->SetFlags(boolField("visible") ? flags | TWindow::kVisible : flags & ~TWindow::kVisible);
    window->SetEnabled(boolField("enabled"));

    if (field("command", LUA_TFUNCTION, "a function")) {
        if (window->IsKindOf(TButton::ClassId())) {
            // The closure shares ownership of the function reference, which lives as long as any
            // copy of the closure does.
            auto command = std::make_shared<TLuaRef>(L, -1);
            static_cast<TButton*>(window)->SetCommand([command] { command->Call(); });
        } else {
            Report(where, "field 'command' is for buttons; '" + type.std() + "' has none");
        }
        lua_pop(L, 1);
    }

    TWindowStyle style;
    style.SetSource(where);
    if (field("style", LUA_TTABLE, "a table of style keys")) {
        ReadLayoutStyle(L, -1, style, [&](const std::string& message) { Report(where, message); });
        lua_pop(L, 1);
    }

    // Comes after name, position and command are set, and before the children, which take their
    // default size from this window's rectangle.
    window->Init(style);
    const lua_Integer children = static_cast<lua_Integer>(lua_rawlen(L, index));
    for (lua_Integer i = 1; i <= children; ++i) {
        lua_rawgeti(L, index, i);
        // A null result needs no handling: Build has reported it, and the siblings still follow.
        if (lua_istable(L, -1)) Build(lua_gettop(L), window, nullptr);
        lua_pop(L, 1);
    }
    window->PostChildrenInit(style);
    lua_settop(L, base);
    return window;
}
