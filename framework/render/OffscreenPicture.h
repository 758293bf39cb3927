#pragma once
// A screen-sized picture that drawing can be sent into instead of the screen,
// drawn afterwards scaled about a point: a dialog's whole window tree (frame,
// text and widgets) zooms in as one picture this way.
#include "framework/core/Geometry.h"

struct SDL_Texture;

class TOffscreenPicture {
public:
    TOffscreenPicture() = default;
    ~TOffscreenPicture();
    TOffscreenPicture(const TOffscreenPicture&) = delete;
    TOffscreenPicture& operator=(const TOffscreenPicture&) = delete;

    // Sends the drawing that follows into the picture, cleared to transparent.
    // False when no display is open or the renderer refuses: nothing changed.
    bool BeginDrawing();
    // Sends drawing back where it went before BeginDrawing.
    void EndDrawing();
    bool HasPicture() const { return taken_; }
    // The picture scaled by `scale` about `centre` (screen coordinates).
    void Draw(TVec2 centre, float scale);
    void Clear() { taken_ = false; }

private:
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* previousTarget_ = nullptr;
    unsigned generation_ = 0;
    int scale_ = 1;  // the picture scale it was made at
    bool taken_ = false;
};
