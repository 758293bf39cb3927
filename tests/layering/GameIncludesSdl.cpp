// Must not compile: game code reaches SDL through the framework only.
#include <SDL.h>
