/*
 * Averages frame times over windows of at least a second and shows the result. FramePresented does
 * the counting and Draw only displays the latest mean, so the figure holds still within a window
 * and reads "-- ms" until the first one ends.
 */
#include "framework/render/FrameTimeHud.h"

#include "framework/render/Renderer.h"
#include "framework/render/TextGraphic.h"

#include <SDL.h>

FrameTimeHud::~FrameTimeHud() {
    if (text_) TTextGraphic::Destroy(text_);
}

void FrameTimeHud::FramePresented() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    if (windowStart_ == 0) windowStart_ = now;
    last_ = now;
    ++framesInWindow_;
    if (now - windowStart_ >= frequency) {
        // 60 frames over one second's worth of ticks give about 16.7 ms.
        meanMs_ = 1000.0 * static_cast<double>(now - windowStart_) / frequency / framesInWindow_;
        windowStart_ = now;
        framesInWindow_ = 0;
    }
}

void FrameTimeHud::Draw() {
    if (!text_) text_ = TTextGraphic::Create("", 200, 20, 0, "hud.mvec", 14, TColor(1, 1, 0.6f, 1));
    const str line = meanMs_ > 0 ? str::format("%.1f ms  %.0f fps", meanMs_, 1000.0 / meanMs_) : str("-- ms");
    text_->SetText(line);
    TRect bounds;
    text_->GetTextBounds(bounds);
    TRenderer* renderer = TRenderer::GetInstance();
    // Saved and put back so that later drawing keeps its blend mode.
    const int mode = renderer->GetBlendMode();
    renderer->SetBlendMode(TRenderer::kBlendNormal);
    renderer->FillRect(TRect(0, 0, bounds.right + 8, bounds.bottom + 4), TColor(0, 0, 0, 0.6f));
    text_->Draw(TPoint(4, 2), 0);
    renderer->SetBlendMode(mode);
}
