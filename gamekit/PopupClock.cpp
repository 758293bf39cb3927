/*
 * Counts an effect's milliseconds, fires its midpoint once and rewinds to zero past the end.
 */
#include "gamekit/PopupClock.h"

#include <cstdlib>

void PopupClock::Tick(int ms, const std::function<void()>& atMidpoint) {
    if (!running_) return;
    const int half = duration_ / 2;
    const bool before = elapsed_ < half;
    elapsed_ += ms;
    if (before && elapsed_ >= half) atMidpoint();
    if (elapsed_ > duration_) {
        running_ = false;
        elapsed_ = 0;
    }
}

float PopupClock::Visibility() const {
    const int half = duration_ / 2;
    // With a duration of 500, an elapsed time of 125 or 375 gives 0.5.
    return 1 - std::abs(elapsed_ - half) / (duration_ * 0.5f);
}
