#pragma once
// When the main menu's decorative layers flash: after a wait (3 s at first,
// then 2 to 4 s from the end of the previous flash) one of four layers shows
// for a quarter of a second. The draws come from a generator seeded with
// 2345 whenever the menu opens, so every opening flashes alike.
#include "framework/core/Random.h"

class MenuFlash {
public:
    static constexpr int kLayers = 4;
    static constexpr int kFirstWait = 3000;
    static constexpr int kFlashLength = 250;

    // What one tick changed: the layer to show and the one to hide, -1 for none.
    struct Change {
        int shown = -1;
        int hidden = -1;
    };

    MenuFlash();
    // Back to the state of a menu that has just opened.
    void Restart();
    // `now` is the menu's animation clock in ms; the first tick only sets
    // the reference point.
    Change Tick(unsigned now);

    int GetFlashingLayer() const { return layer_; }
    int GetNextWait() const { return nextWait_; }

private:
    unsigned NextValue();

    TRandom random_;
    int layer_ = -1;
    int accumulated_ = 0;
    int nextWait_ = kFirstWait;
    unsigned previousTick_ = 0;
    bool ticked_ = false;
};
