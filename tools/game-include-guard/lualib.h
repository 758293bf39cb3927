// Game code reaches Lua through the framework layer only.
#error "lualib.h: game code reaches Lua through the framework layer only (ScriptBridge and the framework's TLuaCall)"
