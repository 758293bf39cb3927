#pragma once
// The screen: a desktop window (or full screen) showing the logical 800 x 600
// picture scaled with its aspect kept, or a memory surface when headless.
// The platform layer opens it and presents a frame after drawing.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/Texture.h"

#include <array>
#include <cstdint>

class TDisplay {
public:
    static TDisplay* GetInstance();

    // Opens the window (or, headless, the memory surface). Returns false with
    // a message on stderr when no display can be opened.
    bool Open(int width, int height, bool fullscreen, bool headless);
    void Close();
    bool IsOpen() const;
    bool IsHeadless() const;

    int GetWidth() const;   // logical size
    int GetHeight() const;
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

    // The last presented frame.
    bool SaveScreenshot(const str& path) const;
    std::array<uint8_t, 4> GetPixel(int x, int y) const;
};
