#pragma once
// Whether the window system draws with the graphics card. An X server that
// offers no direct rendering (Xvfb, a remote display, a machine without a
// graphics driver) leaves OpenGL to a CPU rasteriser, which starts slower
// (a shader compiler, a thread per core) and draws 2D no faster than SDL's
// own software renderer.
#include <SDL.h>

// True on window systems other than X11 (nothing to ask) and when the
// SDL_RENDER_DRIVER hint names a renderer (the user's choice stands).
bool WindowSystemRendersDirectly(SDL_Window* window);
