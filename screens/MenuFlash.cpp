/*
 * Alternates between waiting and flashing on one accumulated time, reporting each change to the
 * caller.
 */
#include "screens/MenuFlash.h"

namespace {
constexpr unsigned kSeed = 2345;
constexpr int kWaitBase = 2000;
constexpr unsigned kWaitSpread = 2000;
}  // namespace

MenuFlash::MenuFlash() { Restart(); }

void MenuFlash::Restart() {
    random_.Seed(kSeed);
    layer_ = -1;
    accumulated_ = 0;
    nextWait_ = kFirstWait;
    previousTick_ = 0;
    ticked_ = false;
}

unsigned MenuFlash::NextValue() { return static_cast<unsigned>(random_.RandDouble() * 2147483648.0); }

MenuFlash::Change MenuFlash::Tick(unsigned now) {
    Change change;
    if (!ticked_) {
        previousTick_ = now;
        ticked_ = true;
    }
    const int before = accumulated_;
    const int after = before + static_cast<int>(now - previousTick_);
    accumulated_ = after;
    previousTick_ = now;

    if (layer_ < 0) {
        if (after <= nextWait_) return change;
        accumulated_ = 0;
        layer_ = static_cast<int>(NextValue() % kLayers);
        // Gives 2000 to 3999 ms. It is drawn after the layer, and swapping the two draws would
        // change the repeatable sequence.
        nextWait_ = static_cast<int>(NextValue() % kWaitSpread) + kWaitBase;
        change.shown = layer_;
    }
    // Tests for crossing the flash length within this tick. If one long tick takes the time from 0
    // to 5000, the layer is shown and hidden in the same Change.
    if (before < kFlashLength && after >= kFlashLength) {
        accumulated_ = 0;
        change.hidden = layer_;
        layer_ = -1;
    }
    return change;
}
