#include "framework/script/ScreenFunctions.h"

#include "framework/script/LayoutBuilder.h"
#include "framework/script/LuaBinding.h"
#include "framework/window/Button.h"
#include "framework/window/Text.h"
#include "framework/window/WindowManager.h"

#include <lua.hpp>

namespace {
// Window{...}: the table itself, marked with where it was written so that
// layout errors can name the line.
void window(TLuaCall& call) {
    lua_State* L = call.GetState();
    if (!call.IsTable(1)) call.Fail("a table expected: Window{ type = ..., name = ..., ... }");
    lua_Debug caller;
    if (lua_getstack(L, 1, &caller) && lua_getinfo(L, "Sl", &caller) && caller.currentline > 0) {
        lua_pushlightuserdata(L, TLayoutBuilder::WhereKey());
        lua_pushfstring(L, "%s:%d", caller.short_src, caller.currentline);
        lua_rawset(L, 1);
    }
    call.PushArgument(1);
}

// SetText(name, text): the text of a text window, or the label of a button,
// found by name from the top modal window down. False when there is none.
void setText(TLuaCall& call) {
    TWindow* found = TWindowManager::GetInstance()->FindWindow(call.GetString(1));
    const str text = call.GetString(2);
    bool done = false;
    if (found && found->IsKindOf(TText::ClassId())) {
        static_cast<TText*>(found)->SetText(text);
        done = true;
    } else if (found && found->IsKindOf(TButton::ClassId())) {
        static_cast<TButton*>(found)->SetLabel(text);
        done = true;
    }
    call.PushBool(done);
}

// GetText(name): the text of a text window, or the label of a button, found
// as SetText finds it; "" when there is none.
void getText(TLuaCall& call) {
    const TWindow* found = TWindowManager::GetInstance()->FindWindow(call.GetString(1));
    str text;
    if (found && found->IsKindOf(TText::ClassId())) text = static_cast<const TText*>(found)->GetText();
    else if (found && found->IsKindOf(TButton::ClassId())) text = static_cast<const TButton*>(found)->GetLabel();
    call.PushString(text);
}
}  // namespace

void BindScreenFunctions(lua_State* L) {
    BindFunction(L, "Window", window);
    BindFunction(L, "DoModal", [](TLuaCall& call) {
        call.PushBool(TWindowManager::GetInstance()->DoModal(call.GetString(1)));
    });
    BindFunction(L, "SwapToModal", [](TLuaCall& call) {
        call.PushBool(TWindowManager::GetInstance()->SwapToModal(call.GetString(1)));
    });
    BindFunction(L, "PopModal", [](TLuaCall& call) {
        call.PushBool(TWindowManager::GetInstance()->PopModal(call.GetString(1)));
    });
    BindFunction(L, "SetText", setText);
    BindFunction(L, "GetText", getText);
}
