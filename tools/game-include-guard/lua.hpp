// Game code reaches Lua through the framework layer only.
#error "lua.hpp: game code reaches Lua through the framework layer only (ScriptBridge and the framework's TLuaCall)"
