/*
 * Gives a Lua test script its vocabulary. C++ functions post input or read windows, pixels and
 * query results through the driver's host; Install puts them in a table and passes it to a Lua
 * prelude, which defines the globals that scripts call. Input functions become Lua wrappers that
 * call the table's function and then yield for one or more frames, while reading functions are
 * handed on directly. Errors travel as C++ exceptions up to `guarded`, which turns them into Lua
 * errors.
 */
#include "framework/platform/TestDriverBinding.h"

#include "framework/platform/DriverKeys.h"
#include "framework/platform/DriverQueries.h"
#include "framework/platform/TestDriver.h"
#include "framework/platform/TypedText.h"
#include "framework/script/LuaNumber.h"

#include <SDL_gamecontroller.h>
#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
using BoundFunction = int (*)(lua_State*, TestDriver&);

// Every bound function runs through here: a C++ exception becomes a Lua
// error once its C++ frames are gone, so it never crosses into Lua.
template <BoundFunction function>
int guarded(lua_State* L) {
    // The upvalue is the light userdata stored by setHostFunction. Lua neither owns nor checks it,
    // so the driver has to live as long as the Lua state.
    auto& driver = *static_cast<TestDriver*>(lua_touserdata(L, lua_upvalueindex(1)));
    try {
        return function(L, driver);
    } catch (const std::exception& e) {
        // Level 1 is the caller of the bound function: normally a prelude line for the wrapped
        // functions and a script line for those handed on directly.
        luaL_where(L, 1);
        lua_pushstring(L, e.what());
    } catch (...) {
        luaL_where(L, 1);
        lua_pushstring(L, "unknown C++ exception");
    }
    // Both handlers leave exactly two strings, position and message, to be joined. lua_error does
    // not return, so it is called only after the exception object has been destroyed.
    lua_concat(L, 2);
    return lua_error(L);
}

[[noreturn]] void argumentError(const char* function, int index, const char* expected) {
    throw std::runtime_error(std::string(function) + ": argument " + std::to_string(index) + " must be " +
                             expected);
}

int intArgument(lua_State* L, int index, const char* function) {
    // lua_isnumber also accepts a string that reads as a number, so "12" passes as 12.
    if (!lua_isnumber(L, index)) argumentError(function, index, "a number");
    return LuaNumberToInt(lua_tonumber(L, index));
}

std::string stringArgument(lua_State* L, int index, const char* function) {
    // Stricter than intArgument: a number is refused here although Lua could convert it to a
    // string.
    if (lua_type(L, index) != LUA_TSTRING) argumentError(function, index, "a string");
    return lua_tostring(L, index);
}

std::string optionalStringArgument(lua_State* L, int index, const char* function) {
    // An absent argument, nil and "" all come out the same, as the empty string.
    return lua_isnoneornil(L, index) ? std::string() : stringArgument(L, index, function);
}

TEvent mouseEvent(int kind, int x, int y) {
    TEvent event;
    event.kind = kind;
    event.point = TPoint(x, y);
    return event;
}

TEvent plainEvent(int kind, int key = 0) {
    TEvent event;
    event.kind = kind;
    event.key = key;
    return event;
}

// Lua values to driver values; tables become lists when their keys are
// 1..n, else tables with string keys.
TDriverValue toDriverValue(lua_State* L, int index, int depth) {
    // The limit also stops a table that contains itself, which would otherwise recurse without
    // end.
    if (depth > 32) throw std::runtime_error("game: argument nested too deeply");
    // A relative index such as -1 would point elsewhere as soon as the loop below pushes a key.
    index = lua_absindex(L, index);
    switch (lua_type(L, index)) {
        case LUA_TNIL: return TDriverValue();
        case LUA_TBOOLEAN: return TDriverValue(lua_toboolean(L, index) != 0);
        // Lua integers and floats both become double, so integers are exact only up to 2^53.
        case LUA_TNUMBER: return TDriverValue(static_cast<double>(lua_tonumber(L, index)));
        case LUA_TSTRING: return TDriverValue(std::string(lua_tostring(L, index)));
        case LUA_TTABLE: break;
        default: throw std::runtime_error(std::string("game: cannot pass a ") + luaL_typename(L, index));
    }
    // For a table with gaps this may be any border, so it is trusted as a list length only if the
    // number of keys agrees with it.
    const lua_Integer length = static_cast<lua_Integer>(lua_rawlen(L, index));
    lua_Integer keys = 0;
    TDriverValue::Table fields;
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        ++keys;
        // The test is for a real string because lua_tostring would convert a number key in place,
        // and that confuses lua_next.
        if (lua_type(L, -2) == LUA_TSTRING) {
            fields.emplace_back(lua_tostring(L, -2), toDriverValue(L, -1, depth + 1));
        } else if (!lua_isinteger(L, -2)) {
            lua_pop(L, 2);
            throw std::runtime_error("game: table keys must be strings or list positions");
        }
        // Drops the value but leaves the key, from which lua_next finds the next entry.
        lua_pop(L, 1);
    }
    // {10, 20} has 2 keys and length 2 and becomes a list; so does {}, with 0 and 0. {[1]=5,
    // [3]=6} has 2 keys but length 1 or 3, so it falls through to the error below.
    if (fields.empty() && keys == length) {
        TDriverValue::List list;
        // Read again by position, since lua_next promises no order.
        for (lua_Integer i = 1; i <= length; ++i) {
            lua_rawgeti(L, index, i);
            list.push_back(toDriverValue(L, -1, depth + 1));
            lua_pop(L, 1);
        }
        return TDriverValue(std::move(list));
    }
    // {5, x=1} counts 2 keys but only 1 field, and is refused.
    if (static_cast<std::size_t>(keys) != fields.size()) {
        throw std::runtime_error("game: a table mixes list positions and named fields");
    }
    return TDriverValue::MakeTable(std::move(fields));
}

void pushDriverValue(lua_State* L, const TDriverValue& value) {
    // Every open list or table stays on the Lua stack while its contents are pushed, so each level
    // reserves its own slots.
    if (!lua_checkstack(L, 4)) throw std::runtime_error("game: result nested too deeply");
    switch (value.Kind()) {
        case TDriverValue::kNil: lua_pushnil(L); break;
        case TDriverValue::kBool: lua_pushboolean(L, value.AsBool()); break;
        case TDriverValue::kNumber: {
            const double number = value.AsNumber();
            // Whole numbers return as Lua integers, so that 3 prints as "3" and not "3.0". The
            // bound lies just under 2^53, where doubles still hold every integer exactly; 2.5,
            // infinity and NaN stay floats.
            if (std::floor(number) == number && std::fabs(number) < 9.0e15) {
                lua_pushinteger(L, static_cast<lua_Integer>(number));
            } else {
                lua_pushnumber(L, number);
            }
            break;
        }
        case TDriverValue::kString: lua_pushlstring(L, value.AsString().data(), value.AsString().size()); break;
        case TDriverValue::kList: {
            const auto& list = value.AsList();
            lua_createtable(L, static_cast<int>(list.size()), 0);
            for (std::size_t i = 0; i < list.size(); ++i) {
                pushDriverValue(L, list[i]);
                // Element 0 goes to Lua position 1. A nil element leaves a hole in the Lua table.
                lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
            }
            break;
        }
        case TDriverValue::kTable: {
            const auto& table = value.AsTable();
            lua_createtable(L, 0, static_cast<int>(table.size()));
            for (const auto& [key, field] : table) {
                pushDriverValue(L, field);
                lua_setfield(L, -2, key.c_str());
            }
            break;
        }
    }
}

fs::path screenshotPath(const std::string& path) {
    fs::path result(path);
    if (result.is_relative()) {
        const char* out = std::getenv("E2E_OUT");
        // With E2E_OUT set to "out", "shots/a.png" becomes "out/shots/a.png". When it is unset or
        // empty the path stays relative to the working folder, and absolute paths are never moved.
        if (out && *out) result = fs::path(out) / result;
    }
    return result;
}

int mouse(lua_State* L, TestDriver& driver) {
    // The number goes into TEvent unchanged, so the prelude's MOUSE_ constants have to agree with
    // TEvent's kinds.
    const int kind = intArgument(L, 1, "mouse");
    driver.GetHost().PostEvent(mouseEvent(kind, intArgument(L, 2, "mouse"), intArgument(L, 3, "mouse")));
    return 0;
}

// Press and release both parse their arguments here, so the same name and modifier describe the
// same key in both.
DriverKeyPress keyArgument(lua_State* L) {
    const std::string name = stringArgument(L, 1, "key");
    const std::string modifier = optionalStringArgument(L, 2, "key");
    const auto press = ParseDriverKey(name, modifier);
    if (!press) throw std::runtime_error("key: unknown key \"" + name + "\" or modifier \"" + modifier + "\"");
    return *press;
}

int keyDown(lua_State* L, TestDriver& driver) {
    for (const auto& event : KeyPressEvents(keyArgument(L))) driver.GetHost().PostEvent(event);
    return 0;
}

int keyUp(lua_State* L, TestDriver& driver) {
    driver.GetHost().PostEvent(KeyReleaseEvent(keyArgument(L)));
    return 0;
}

int typeText(lua_State* L, TestDriver& driver) {
    // The translator uses the same TypedTextEvents for SDL text input, so scripted text takes the
    // form of real typing.
    for (const auto& event : TypedTextEvents(stringArgument(L, 1, "type_text"))) driver.GetHost().PostEvent(event);
    return 0;
}

int focus(lua_State* L, TestDriver& driver) {
    // Lua's truth rules apply: a missing argument or nil means focus lost, while 0 counts as true
    // and means gained.
    driver.GetHost().PostEvent(plainEvent(TEvent::kFocus, lua_toboolean(L, 1) ? 1 : 0));
    return 0;
}

int closeRequest(lua_State*, TestDriver& driver) {
    // The same kind that the window's close button produces; `quit` posts the kind made from
    // SDL_QUIT.
    driver.GetHost().PostEvent(plainEvent(TEvent::kClose));
    return 0;
}

int quit(lua_State*, TestDriver& driver) {
    driver.GetHost().PostEvent(plainEvent(TEvent::kQuit));
    return 0;
}

int topModal(lua_State* L, TestDriver& driver) {
    const auto name = driver.GetHost().TopModalName();
    if (name) {
        lua_pushstring(L, name->c_str());
    } else {
        lua_pushnil(L);
    }
    return 1;
}

// The result is a snapshot, so a script has to ask again after frames have passed.
int window(lua_State* L, TestDriver& driver) {
    const auto info = driver.GetHost().FindWindow(stringArgument(L, 1, "window"));
    if (!info) {
        lua_pushnil(L);
        return 1;
    }
    // Room for four numbers, two booleans and the two optional fields. An optional field that is
    // left out reads as nil in Lua.
    lua_createtable(L, 0, 8);
    const std::pair<const char*, int> numbers[] = {{"x", info->x}, {"y", info->y}, {"w", info->w}, {"h", info->h}};
    for (const auto& [key, number] : numbers) {
        lua_pushinteger(L, number);
        lua_setfield(L, -2, key);
    }
    lua_pushboolean(L, info->visible);
    lua_setfield(L, -2, "visible");
    lua_pushboolean(L, info->enabled);
    lua_setfield(L, -2, "enabled");
    if (info->text) {
        lua_pushlstring(L, info->text->data(), info->text->size());
        lua_setfield(L, -2, "text");
    }
    if (info->on) {
        lua_pushboolean(L, *info->on);
        lua_setfield(L, -2, "on");
    }
    return 1;
}

int screenshot(lua_State* L, TestDriver& driver) {
    const fs::path path = screenshotPath(stringArgument(L, 1, "screenshot"));
    std::error_code ec;
    // The error code only keeps create_directories from throwing; the result of the save below
    // decides whether the call fails.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (!driver.GetHost().SaveScreenshot(path.string())) {
        throw std::runtime_error("screenshot: cannot write " + path.string());
    }
    // Returns the path actually used, including any E2E_OUT folder.
    lua_pushstring(L, path.string().c_str());
    return 1;
}

int pixel(lua_State* L, TestDriver& driver) {
    const auto rgba = driver.GetHost().Pixel(intArgument(L, 1, "pixel"), intArgument(L, 2, "pixel"));
    // Four separate results in the array's order, not a table, so a script assigns them to four
    // variables.
    for (uint8_t component : rgba) lua_pushinteger(L, component);
    return 4;
}

int game(lua_State* L, TestDriver&) {
    const std::string name = stringArgument(L, 1, "game");
    std::vector<TDriverValue> arguments;
    // Conversion starts at depth 0 for each argument after the name. An explicit trailing nil
    // still counts as an argument.
    for (int i = 2; i <= lua_gettop(L); ++i) arguments.push_back(toDriverValue(L, i, 0));
    const auto result = DriverQueries::GetInstance().Run(name, arguments);
    // An empty result is reported as an unknown name, so a query that answers nil has to return a
    // kNil value.
    if (!result) throw std::runtime_error("game: no query named \"" + name + "\"");
    pushDriverValue(L, *result);
    return 1;
}

int ring(lua_State* L, TestDriver& driver) {
    const auto name = driver.GetHost().RingWindowName();
    if (name) {
        lua_pushstring(L, name->c_str());
    } else {
        lua_pushnil(L);
    }
    return 1;
}

int padAttach(lua_State*, TestDriver& driver) {
    std::string error;
    if (!driver.GetHost().AttachPad(error)) throw std::runtime_error("pad_attach: " + error);
    return 0;
}

int padDetach(lua_State*, TestDriver& driver) {
    // Detaching without a pad does nothing, unlike pad_button and pad_stick, which raise an error
    // then.
    driver.GetHost().DetachPad();
    return 0;
}

int padButton(lua_State* L, TestDriver& driver) {
    // These are the buttons that the translator's padKey maps to keys. One added only here would
    // reach SDL but give no framework event.
    static const std::pair<const char*, int> buttons[] = {
        {"a", SDL_CONTROLLER_BUTTON_A},
        {"b", SDL_CONTROLLER_BUTTON_B},
        {"start", SDL_CONTROLLER_BUTTON_START},
        {"rb", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    const std::string name = stringArgument(L, 1, "pad_button");
    const bool down = lua_toboolean(L, 2);
    for (const auto& [known, button] : buttons) {
        if (name != known) continue;
        if (!driver.GetHost().SetPadButton(button, down)) throw std::runtime_error("pad_button: no pad attached");
        return 0;
    }
    throw std::runtime_error("pad_button: unknown button \"" + name + "\"");
}

int padStick(lua_State* L, TestDriver& driver) {
    const auto axis = [&](int index) {
        if (!lua_isnumber(L, index)) argumentError("pad_stick", index, "a number");
        // Scaling by 32767 keeps both ends within 16 bits. 0.5 becomes 16384, which the translator
        // reads as exactly 500 thousandths and so does not press an arrow; 0.51 becomes 16711, or
        // 509, and does.
        const double value = std::clamp(lua_tonumber(L, index), -1.0, 1.0);
        return static_cast<int>(std::lround(value * 32767));
    };
    if (!driver.GetHost().SetPadStick(axis(1), axis(2))) throw std::runtime_error("pad_stick: no pad attached");
    return 0;
}

int log(lua_State* L, TestDriver&) {
    // Accepts any value and honours __tostring. The string it pushes stays on the stack, which
    // keeps the pointer valid while it is printed.
    const char* text = luaL_tolstring(L, 1, nullptr);
    std::cerr << "driver: " << text << std::endl;
    return 0;
}

int recordFailure(lua_State* L, TestDriver& driver) {
    // Only stores the text. The prelude's `fail` then raises the Lua error that stops the script,
    // and RunFrame looks at the stored text after each resume.
    driver.RecordFailure(luaL_tolstring(L, 1, nullptr));
    return 0;
}

// The functions that let frames pass are Lua, so that they can yield the
// driver's coroutine; they reach the program through the host table.
const char* const kPrelude = R"lua(
local host = ...
local yield = coroutine.yield
local MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE = 1, 2, 5

function fail(text)
  text = tostring(text)
  host.fail(text)
  error(text, 2)
end

function frames(n)
  if math.type(n) ~= "integer" or n < 0 then error("frames: n must be a whole number, 0 or more", 2) end
  for _ = 1, n do yield() end
end

function wait_until(condition, max_frames)
  if type(condition) ~= "function" then error("wait_until: the condition must be a function", 2) end
  if math.type(max_frames) ~= "integer" or max_frames < 0 then
    error("wait_until: max_frames must be a whole number, 0 or more", 2)
  end
  for _ = 1, max_frames do
    if condition() then return end
    yield()
  end
  if not condition() then fail("wait_until: condition still false after " .. max_frames .. " frames") end
end

-- Each input function returns once the frames that deliver its events have run.
function mouse_move(x, y) host.mouse(MOUSE_MOVE, x, y); yield() end
function mouse_down(x, y) host.mouse(MOUSE_DOWN, x, y); yield() end
function mouse_up(x, y) host.mouse(MOUSE_UP, x, y); yield() end

function click(x, y)
  host.mouse(MOUSE_MOVE, x, y)
  host.mouse(MOUSE_DOWN, x, y)
  yield()
  host.mouse(MOUSE_UP, x, y)
  yield()
end

function key(name, modifier)
  host.key_down(name, modifier)
  yield()
  host.key_up(name, modifier)
  yield()
end

function hold_key(name, n)
  if math.type(n) ~= "integer" or n < 1 then error("hold_key: n must be a whole number, 1 or more", 2) end
  host.key_down(name)
  frames(n)
  host.key_up(name)
  yield()
end

-- A simulated game controller: its events come through SDL as a real pad's.
function pad_attach() host.pad_attach(); frames(2) end
function pad_detach() host.pad_detach(); frames(2) end
function pad_button(name)
  host.pad_button(name, true)
  yield()
  host.pad_button(name, false)
  yield()
end
function pad_stick(x, y) host.pad_stick(x, y); yield() end

function type_text(s) host.type_text(s); yield() end
function focus(on) host.focus(on); yield() end
function close() host.close(); yield() end
function quit() host.quit(); yield() end

function click_window(name)
  local w = host.window(name)
  if not w then fail("click_window: no window named \"" .. tostring(name) .. "\"") end
  if not w.visible then fail("click_window: window \"" .. name .. "\" is hidden") end
  click(w.x + w.w // 2, w.y + w.h // 2)
end

top_modal = host.top_modal
ring = host.ring
window = host.window
screenshot = host.screenshot
pixel = host.pixel
game = host.game
log = host.log
)lua";

// Each bound function gets its own instantiation of `guarded`, so the driver is the only upvalue
// needed. Expects the host table on top of the stack and leaves it there.
template <BoundFunction function>
void setHostFunction(lua_State* L, TestDriver& driver, const char* name) {
    lua_pushlightuserdata(L, &driver);
    lua_pushcclosure(L, &guarded<function>, 1);
    lua_setfield(L, -2, name);
}
}  // namespace

// The standard libraries must already be open, because the prelude reads coroutine.yield as soon
// as it runs.
void TestDriverBinding::Install(lua_State* L, TestDriver& driver) {
    // Loaded before the table is made, so that the function lies below its argument as lua_pcall
    // requires. "t" admits source text only, and "=driver" appears as "driver" in error positions.
    if (luaL_loadbufferx(L, kPrelude, std::char_traits<char>::length(kPrelude), "=driver", "t") != LUA_OK) {
        throw std::logic_error(lua_tostring(L, -1));
    }
    lua_newtable(L);
    // The names must match the host fields that the prelude uses. A missing one would leave a
    // directly handed on global nil, or fail only once its wrapper is called.
    setHostFunction<mouse>(L, driver, "mouse");
    setHostFunction<keyDown>(L, driver, "key_down");
    setHostFunction<keyUp>(L, driver, "key_up");
    setHostFunction<typeText>(L, driver, "type_text");
    setHostFunction<focus>(L, driver, "focus");
    setHostFunction<closeRequest>(L, driver, "close");
    setHostFunction<quit>(L, driver, "quit");
    setHostFunction<topModal>(L, driver, "top_modal");
    setHostFunction<window>(L, driver, "window");
    setHostFunction<screenshot>(L, driver, "screenshot");
    setHostFunction<pixel>(L, driver, "pixel");
    setHostFunction<game>(L, driver, "game");
    setHostFunction<ring>(L, driver, "ring");
    setHostFunction<padAttach>(L, driver, "pad_attach");
    setHostFunction<padDetach>(L, driver, "pad_detach");
    setHostFunction<padButton>(L, driver, "pad_button");
    setHostFunction<padStick>(L, driver, "pad_stick");
    setHostFunction<log>(L, driver, "log");
    setHostFunction<recordFailure>(L, driver, "fail");
    // Passes the table as the prelude's `...` and expects no results. It is kept in a local there,
    // so scripts get no global named host.
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) throw std::logic_error(lua_tostring(L, -1));
}
