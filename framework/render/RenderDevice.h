#pragma once
// The SDL renderer the display has open, shared by everything that draws.
// Pictures and text make their renderer textures on first use; the
// generation tells them when the renderer they used is gone (display closed
// and reopened) so they make new ones.
struct SDL_Renderer;
struct SDL_Texture;

class RenderDevice {
public:
    // Null while no display is open.
    static SDL_Renderer* Renderer();
    static unsigned Generation();
    // Whether the open renderer draws in software (SDL's own rasteriser).
    static bool DrawsInSoftware();
    // Pictures and text made into renderer textures so far (each one an
    // upload to the graphics card on an accelerated renderer).
    static unsigned long Uploads();
    static void CountUpload();
    // Output pixels per logical pixel in the frames drawn now (1 or 2; see
    // PictureScale): pictures and text are made at it, drawing is scaled by it.
    static int PictureScale();
    static void SetPictureScale(int scale);
    // Sends drawing into `target` (null: the window), in logical coordinates
    // scaled by the picture scale.
    static void SetTarget(SDL_Texture* target);
    // Called by the display only.
    static void Attach(SDL_Renderer* renderer);
    static void Detach();
};
