// Must not compile: the SDL2/ spelling is shadowed too.
#include <SDL2/SDL.h>
