/*
 * Turns pause messages into calls on the hold callback and the popup clock, with a latch marking a
 * hold made without the effect.
 */
#include "gamekit/PauseLatch.h"

#include "gamekit/PopupClock.h"

#include <utility>

PauseLatch::PauseLatch(PopupClock& effect, std::function<void(bool held)> hold)
    : effect_(effect), hold_(std::move(hold)) {}

bool PauseLatch::Handle(const str& message, bool mayPause) {
    if (message == "unpause") {
        latched_ = false;
    } else if (message == "pause") {
        if (!mayPause) return true;
        // A pause during a running effect neither holds the screen again nor restarts the clock.
        if (!effect_.IsRunning() && !latched_) {
            hold_(true);
            effect_.Start();
        }
        latched_ = false;
    } else if (message == "simplepause") {
        if (!mayPause) return true;
        effect_.Cancel();
        hold_(true);
        latched_ = true;
    } else if (message == "resume") {
        latched_ = false;
        hold_(false);
    } else {
        return false;
    }
    return true;
}
