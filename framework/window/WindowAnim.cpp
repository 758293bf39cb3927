/*
 * Keeps an animation's time as a start offset plus a clock that runs only between Start and Stop.
 */
#include "framework/window/WindowAnim.h"

TWindowAnim::TWindowAnim() {
    clock_.Pause();
    clock_.Reset();
}

unsigned TWindowAnim::GetTime() const {
    return startMs_ + clock_.GetTime();
}

void TWindowAnim::Start(int startMs, bool continueClock, bool redrawEachFrame, bool onlyWhenOnTop) {
    // A first start resets even when asked to continue, so startMs takes effect.
    if (!started_ || !continueClock) {
        clock_.Reset();
        startMs_ = startMs > 0 ? static_cast<unsigned>(startMs) : 0;
    }
    clock_.Start();
    started_ = true;
    running_ = true;
    redrawEachFrame_ = redrawEachFrame;
    onlyWhenOnTop_ = onlyWhenOnTop;
}

void TWindowAnim::Stop() {
    clock_.Pause();
    running_ = false;
}
