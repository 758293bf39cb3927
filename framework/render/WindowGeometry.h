#pragma once
// The size the window system really gave a window. SDL's own idea of it can
// be wrong: asked for full screen on an X server without a window manager,
// SDL takes the desktop's size while the window keeps its old one.
#include <SDL.h>

// False when the real size cannot be read (a window system other than X11);
// the caller then trusts SDL.
bool RealWindowSize(SDL_Window* window, int* width, int* height);
