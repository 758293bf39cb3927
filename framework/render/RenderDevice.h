#pragma once
// The SDL renderer the display has open, shared by everything that draws.
// Pictures and text keep their own surfaces and make renderer textures from
// them on first use; the generation tells them when the renderer they used is
// gone (display closed and reopened) so they make new ones.
struct SDL_Renderer;

class RenderDevice {
public:
    // Null while no display is open.
    static SDL_Renderer* Renderer();
    static unsigned Generation();
    // Pictures and text made into renderer textures so far (each one an
    // upload to the graphics card on an accelerated renderer).
    static unsigned long Uploads();
    static void CountUpload();
    // Called by the display only.
    static void Attach(SDL_Renderer* renderer);
    static void Detach();
};
