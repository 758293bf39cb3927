#pragma once
// The screen: a desktop window (or full screen) showing the logical 800 x 600
// picture scaled with its aspect kept, or a memory surface when headless.
// The platform layer opens it and presents a frame after drawing. Frames are
// drawn at the picture scale (see PictureScale): in logical coordinates, into
// 800 x 600 times the scale, with pictures and text made at that scale.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/Texture.h"

#include <array>
#include <cstdint>

class TDisplay {
public:
    static TDisplay* GetInstance();

    // Opens the window (or, headless, the memory surface). Returns false with
    // a message on stderr when no display can be opened. It draws at
    // `pictureScale` (1 or 2) whatever its size; with 0 a window draws at the
    // scale its output size asks for, and headless at 1.
    bool Open(int width, int height, bool fullscreen, bool headless, int pictureScale = 0);
    void Close();
    bool IsOpen() const;
    bool IsHeadless() const;

    int GetWidth() const;   // logical size
    int GetHeight() const;
    // Output pixels per logical pixel of the frames drawn now: 1 or 2.
    int GetPictureScale() const;
    // Called at the start of every frame: when the window's output has grown
    // or shrunk past the threshold, frames, held pictures and text are remade
    // at the new scale. True when the scale changed (the whole screen must be
    // drawn again).
    bool FollowOutput();
    bool IsFullscreen() const;
    // False when the platform refuses; the mode is then unchanged.
    bool SetFullscreen(bool on);
    void SetTitle(const str& title);
    void SetVSync(bool on);
    // The renderer in use: SDL's name for it, then "accelerated" or
    // "software", then "vsync" when presenting waits for the screen.
    str DescribeRenderer() const;
    // Uses the picture as the mouse cursor with its hot spot; false hides
    // the system cursor's replacement and restores the default.
    void SetCursor(TTextureRef texture, const TPoint& hotSpot, bool show);

    // Starts a frame (clears to black) and ends it, keeping a copy of the
    // picture for screenshots, then shows it.
    void BeginFrame();
    void Present();

    // The last presented frame: the screenshot at its full size (1600 x 1200
    // at scale 2), the pixel at logical (x, y) (its top-left output pixel).
    bool SaveScreenshot(const str& path) const;
    std::array<uint8_t, 4> GetPixel(int x, int y) const;
};
