#pragma once
// The frame-time display the renderer's HUD switch shows in the top-left
// corner: the mean time between presented frames over the last second.
#include <cstdint>

class TTextGraphic;

class FrameTimeHud {
public:
    FrameTimeHud() = default;
    ~FrameTimeHud();
    FrameTimeHud(const FrameTimeHud&) = delete;
    FrameTimeHud& operator=(const FrameTimeHud&) = delete;

    void FramePresented();
    void Draw();

private:
    uint64_t windowStart_ = 0, last_ = 0;
    int framesInWindow_ = 0;
    double meanMs_ = 0;
    TTextGraphic* text_ = nullptr;
};
