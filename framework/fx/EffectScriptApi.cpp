/*
 * Turns the tables of an effect script into EffectLayerSettings. InstallEffectScriptApi runs a Lua
 * chunk that defines the script's functions and hands back the list they fill, so it has to run
 * before the script. ReadEffectLayers goes over that list and sends each field to the member it
 * sets, mostly by way of two name tables. RefreshEffectParams walks the same two tables to read
 * again the settings that kept a Param. The reading helpers leave the Lua stack as high as they
 * found it, because their callers address values by index.
 */
#include "framework/fx/EffectScriptApi.h"

#include "framework/core/Warning.h"

#include <lua.hpp>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Runs in every effect script's state before the script itself.
const char* const kApi = R"(
local vec2 = { __name = "Vec2" }
function Vec2(x, y) return setmetatable({ x = x or 0, y = y or 0 }, vec2) end

local range = { __name = "fRange" }
function fRange(a, b)
  if b == nil then b = a end
  return setmetatable({ lo = a, hi = b }, range)
end

local param = { __name = "Param" }
param.__index = param
function param:Init(value) self.value = value end
function Param(value) return setmetatable({ value = value }, param) end

pPosition = Param(Vec2(0, 0))
pVelocity = Param(Vec2(0, 0))
pRadius = Param(0)

local layers = {}
function Effect(settings)
  if type(settings) ~= "table" then error("Effect{...} takes a table of settings", 2) end
  layers[#layers + 1] = settings
  return settings
end
return layers
)";

std::string metaName(lua_State* L, int index) {
    // luaL_getmetafield pushes nothing when the field is missing, so this return has nothing to
    // pop. Otherwise the name is copied before the pop, after which Lua may free its string.
    if (luaL_getmetafield(L, index, "__name") == LUA_TNIL) return "";
    std::string name = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return name;
}

// Tests the exact type, since lua_isnumber would also accept a string such as "12".
std::optional<float> readNumber(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TNUMBER) return std::nullopt;
    return static_cast<float>(lua_tonumber(L, index));
}

// `index` must be absolute: once x is pushed, a negative index would mean another value and "y"
// would be looked up in the wrong place.
std::optional<TVec2> readVec2(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TTABLE || metaName(L, index) != "Vec2") return std::nullopt;
    lua_getfield(L, index, "x");
    lua_getfield(L, index, "y");
    const auto x = readNumber(L, -2), y = readNumber(L, -1);
    lua_pop(L, 2);
    if (!x || !y) return std::nullopt;
    return TVec2(*x, *y);
}

// The two ends of an fRange at `index`, each parsed by `read`.
template <class Value, class Reader>
std::optional<std::pair<Value, Value>> readRange(lua_State* L, int index, Reader read) {
    // Vec2, fRange and Param values are all plain tables to Lua; the __name in their metatable is
    // what tells them apart.
    if (lua_type(L, index) != LUA_TTABLE || metaName(L, index) != "fRange") return std::nullopt;
    lua_getfield(L, index, "lo");
    lua_getfield(L, index, "hi");
    // Made absolute because `read` may push values of its own, as readVec2 does. Both ends must
    // parse: fRange(Vec2(0, 0), 5) read with readVec2 gives nullopt, as 5 is no Vec2.
    const auto lo = read(L, lua_absindex(L, -2)), hi = read(L, lua_absindex(L, -1));
    lua_pop(L, 2);
    if (!lo || !hi) return std::nullopt;
    return std::make_pair(*lo, *hi);
}

std::optional<NumberSpread> readNumberSpread(lua_State* L, int index) {
    if (auto value = readNumber(L, index)) return NumberSpread(*value);
    if (auto ends = readRange<float>(L, index, readNumber)) return NumberSpread(ends->first, ends->second);
    return std::nullopt;
}

std::optional<VecSpread> readVecSpread(lua_State* L, int index) {
    if (auto value = readVec2(L, index)) return VecSpread(*value);
    if (auto ends = readRange<TVec2>(L, index, readVec2)) return VecSpread(ends->first, ends->second);
    return std::nullopt;
}

// The unnamed pointer only selects the overload, by type, so that readSetting can be one template
// for both kinds; it is passed as null and not read. kindName works the same way.
std::optional<NumberSpread> readSpread(lua_State* L, int index, NumberSpread*) { return readNumberSpread(L, index); }
std::optional<VecSpread> readSpread(lua_State* L, int index, VecSpread*) { return readVecSpread(L, index); }

const char* kindName(NumberSpread*) { return "a number or fRange(a, b)"; }
const char* kindName(VecSpread*) { return "a Vec2 or fRange(Vec2, Vec2)"; }

void report(const str& file, const std::string& what) { Warn(file + ": " + what); }

// Reads the value at `index` (a constant or a Param) into the setting.
template <class Spread>
void readSetting(lua_State* L, int index, EffectSetting<Spread>& setting, const str& file, const std::string& where) {
    // Decided before `index` moves on to the Param's inner value, so that the pop at the end
    // matches the push made here.
    const bool viaParam = lua_type(L, index) == LUA_TTABLE && metaName(L, index) == "Param";
    if (viaParam) {
        // Kept from the first read on; a later refresh comes through here with the same Param and
        // leaves the reference alone.
        if (!setting.param) setting.param = std::make_shared<TLuaRef>(L, index);
        lua_getfield(L, index, "value");
        index = lua_gettop(L);
    }
    // A bad value leaves the setting as it was: the default on the first read, the last good value
    // on a refresh. `reported` is not cleared again, so a Param that stays bad is reported once,
    // yet a good value given later is still taken.
    if (auto value = readSpread(L, index, static_cast<Spread*>(nullptr))) {
        setting.value = *value;
    } else if (!setting.reported) {
        setting.reported = true;
        report(file, where + " must be " + kindName(static_cast<Spread*>(nullptr)) + ", not a " +
                         luaL_typename(L, index));
    }
    if (viaParam) lua_pop(L, 1);
}

// The '#' is optional and six digits get full alpha: "#ffcc88" becomes ffcc88ff, so red is 255/255
// = 1, green 204/255 = 0.8, blue 136/255 = 0.53 and alpha 1. The digits are checked before
// strtoul, which would otherwise stop silently at the first character it cannot use.
std::optional<TColor> parseColor(const char* text) {
    std::string hex = text;
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    if (hex.size() == 6) hex += "ff";
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    const unsigned long value = std::strtoul(hex.c_str(), nullptr, 16);
    auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xff) / 255.0f; };
    return TColor(channel(24), channel(16), channel(8), channel(0));
}

// A string or a list of strings.
std::optional<std::vector<str>> readNames(lua_State* L, int index) {
    std::vector<str> names;
    if (lua_type(L, index) == LUA_TSTRING) {
        names.emplace_back(lua_tostring(L, index));
        return names;
    }
    if (lua_type(L, index) != LUA_TTABLE) return std::nullopt;
    // An empty table counts as a valid empty list, which "control" accepts and "colors" reports,
    // having found no colour in it. One entry that is not a string rejects the whole list.
    const lua_Integer count = luaL_len(L, index);
    for (lua_Integer i = 1; i <= count; ++i) {
        lua_geti(L, index, i);
        const bool isString = lua_type(L, -1) == LUA_TSTRING;
        if (isString) names.emplace_back(lua_tostring(L, -1));
        lua_pop(L, 1);
        if (!isString) return std::nullopt;
    }
    return names;
}

template <class Spread>
using SettingMember = EffectSetting<Spread> EffectLayerSettings::*;

// Field names as the script writes them, each with the member it sets. readField and
// RefreshEffectParams both loop over these tables, so an entry added here is read and refreshed
// with no further code.
const std::pair<const char*, SettingMember<NumberSpread>> kNumberSettings[] = {
    {"burst", &EffectLayerSettings::burst},     {"interval", &EffectLayerSettings::interval},
    {"rate", &EffectLayerSettings::rate},       {"duration", &EffectLayerSettings::duration},
    {"travel", &EffectLayerSettings::travel},   {"delay", &EffectLayerSettings::delay},
    {"radius", &EffectLayerSettings::radius},   {"speed", &EffectLayerSettings::speed},
    {"angle", &EffectLayerSettings::angle},     {"swirl", &EffectLayerSettings::swirl},
    {"life", &EffectLayerSettings::life},       {"size", &EffectLayerSettings::size},
    {"growth", &EffectLayerSettings::growth},   {"spin", &EffectLayerSettings::spin},
    {"twinkle", &EffectLayerSettings::twinkle}, {"drag", &EffectLayerSettings::drag},
    {"max", &EffectLayerSettings::max},
};

const std::pair<const char*, SettingMember<VecSpread>> kVecSettings[] = {
    {"position", &EffectLayerSettings::position},
    {"velocity", &EffectLayerSettings::velocity},
    {"gravity", &EffectLayerSettings::gravity},
};

// Reads the field whose key is at -2 and value at -1.
void readField(lua_State* L, EffectLayerSettings& layer, const str& file, const std::string& where) {
    const int value = lua_gettop(L);
    // Only real string keys go to lua_tostring: it would convert a number key in place and confuse
    // the lua_next loop of the caller. A number key becomes "" instead and ends in the branch for
    // values without a field name.
    const std::string key = lua_type(L, -2) == LUA_TSTRING ? lua_tostring(L, -2) : "";
    const std::string field = where + " field '" + key + "'";
    for (const auto& [name, member] : kNumberSettings) {
        if (key == name) return readSetting(L, value, layer.*member, file, field);
    }
    for (const auto& [name, member] : kVecSettings) {
        if (key == name) return readSetting(L, value, layer.*member, file, field);
    }
    if (key == "control") {
        if (auto names = readNames(L, value)) layer.controls = *names;
        else report(file, field + " must be a global's name or a list of names");
    } else if (key == "picture") {
        if (lua_type(L, value) == LUA_TSTRING) layer.picture = lua_tostring(L, value);
        else report(file, field + " must be a picture name");
    } else if (key == "blend") {
        const std::string blend = lua_type(L, value) == LUA_TSTRING ? lua_tostring(L, value) : "";
        if (blend == "add" || blend == "normal") layer.additive = blend == "add";
        else report(file, field + " must be \"add\" or \"normal\"");
    } else if (key == "radial") {
        layer.radial = lua_toboolean(L, value);
    } else if (key == "colors") {
        // Collected apart from the layer, so the default colours survive when no entry parses. A
        // single bad entry is only left out: {"#ff0000", "red"} gives one colour, pure red.
        std::vector<TColor> colors;
        if (auto names = readNames(L, value)) {
            for (const str& text : *names) {
                if (auto color = parseColor(text.c_str())) colors.push_back(*color);
                else report(file, field + ": \"" + text.std() + "\" is not a colour like \"#ffcc88\" or \"#ffcc8880\"");
            }
        }
        if (!colors.empty()) layer.colors = colors;
        else report(file, field + " must be a list of colours like \"#ffcc88\"");
    } else if (key.empty()) {
        report(file, where + " has a value without a field name");
    } else {
        report(file, where + " has an unknown field '" + key + "'");
    }
}

}  // namespace

TLuaRef InstallEffectScriptApi(TScript& script) {
    // The chunk returns its local `layers` table, which Effect keeps using as an upvalue. Tables
    // declared after this call therefore show up in the list behind the returned reference.
    lua_State* L = script.GetState();
    if (luaL_loadbufferx(L, kApi, std::char_traits<char>::length(kApi), "=effect api", "t") != LUA_OK ||
        !script.Call(0, 1)) {
        lua_newtable(L);   // cannot happen with the text above; keep the list usable anyway
    }
    // Taken while the table is on top of the stack; making the reference does not remove it, hence
    // the pop.
    TLuaRef layers(L, -1);
    lua_pop(L, 1);
    return layers;
}

// Reads the whole list from its first table on each call, giving new settings in the order of the
// Effect calls. Later refreshes work on these settings and leave the list alone.
std::vector<EffectLayerSettings> ReadEffectLayers(TScript& script, const TLuaRef& layers, const str& file) {
    lua_State* L = script.GetState();
    std::vector<EffectLayerSettings> result;
    layers.Push();
    const lua_Integer count = luaL_len(L, -1);
    for (lua_Integer i = 1; i <= count; ++i) {
        lua_geti(L, -1, i);
        const std::string where = "Effect{} number " + std::to_string(i);
        EffectLayerSettings layer;
        // lua_next pops a key and pushes the next key with its value, so the loop pops the value
        // alone and leaves the key for the next round. When the fields run out it has popped the
        // last key itself, and the layer's table is on top again. Fields arrive in no fixed order,
        // so reading one must not depend on another.
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            readField(L, layer, file, where);
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        result.push_back(std::move(layer));
    }
    lua_pop(L, 1);
    return result;
}

namespace {
template <class Spread>
void refresh(lua_State* L, EffectSetting<Spread>& setting, const str& file, const char* name) {
    // A setting given as a constant has no Param and cannot change.
    if (!setting.param) return;
    // Pushes the Param table, not its value, so readSetting takes its Param path and looks up the
    // current `value`.
    setting.param->Push();
    readSetting(L, lua_gettop(L), setting, file, std::string("the parameter given as '") + name + "'");
    lua_pop(L, 1);
}
}  // namespace

// `script` must be the one the layer was read from, as the kept Params live in its Lua state.
void RefreshEffectParams(EffectLayerSettings& layer, TScript& script, const str& file) {
    lua_State* L = script.GetState();
    for (const auto& [name, member] : kNumberSettings) refresh(L, layer.*member, file, name);
    for (const auto& [name, member] : kVecSettings) refresh(L, layer.*member, file, name);
}
