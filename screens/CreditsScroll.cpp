/*
 * Adds up scrolling time from the differences between timer readings, and converts a scrolled time
 * into a pixel shift.
 */
#include "screens/CreditsScroll.h"

#include <cstdint>

void CreditsScroll::Tick(unsigned now) {
    if (!started_) {
        started_ = true;
        lastReading_ = now;
        scrolled_ = 0;
    }
    if (scrolling_) scrolled_ += now - lastReading_;
    // Stored even while scrolling is off, so the stopped span is not added on resuming.
    lastReading_ = now;
}

float CreditsScroll::Offset(unsigned scrolled, unsigned introPause, unsigned period, int copyHeight, float adjustment) {
    // Clamped, because the unsigned subtraction would wrap round during the intro pause.
    const unsigned t = scrolled < introPause ? 0 : scrolled - introPause;
    // Wide enough for long periods of tall texts.
    const std::uint64_t distance = static_cast<std::uint64_t>(t % period) * static_cast<unsigned>(copyHeight);
    return static_cast<float>(distance) / static_cast<float>(period) * adjustment;
}
