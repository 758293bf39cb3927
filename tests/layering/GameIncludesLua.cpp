// Must not compile: even the script bridge's layer sees no Lua header.
#include <lua.h>
