#pragma once
// How a scene or a puzzle answers the four pause messages.
// - "pause" (its Pause button, Escape) starts the screen's pause effect,
//   which opens the pause menu at its midpoint.
// - "simplepause" comes when the game loses the focus and the main loop
//   opens the pause menu itself: the screen is held, an effect still short of
//   its midpoint is dropped (it would open the menu a second time), and the
//   latch is set, so a "pause" meanwhile starts no effect under the menu.
// - "resume" (sent however the menu or a dialog closes) clears the latch and
//   sets the screen going again; "unpause" clears the latch alone.
#include "framework/core/Str.h"

#include <functional>

class PopupClock;

class PauseLatch {
public:
    // `hold(true)` quiets the screen for a pause; `hold(false)` sets it going.
    PauseLatch(PopupClock& effect, std::function<void(bool held)> hold);

    // True for the four pause messages, answered here; false for any other.
    // While `mayPause` is false (results on screen) "pause" and
    // "simplepause" change nothing.
    bool Handle(const str& message, bool mayPause);
    bool IsLatched() const { return latched_; }

private:
    PopupClock& effect_;
    std::function<void(bool)> hold_;
    bool latched_ = false;
};
