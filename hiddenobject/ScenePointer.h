#pragma once
// The pointer that the arrow keys and a game controller's stick move over a
// scene, for play without a mouse. It goes where it is pushed and nowhere
// else (no pull towards objects: finding them is the player's part), faster
// the longer it is pushed, and stays inside the screen.
#include "framework/core/Geometry.h"

class ScenePointer {
public:
    static constexpr float kStartSpeed = 90;     // pixels a second
    static constexpr float kTopSpeed = 700;
    static constexpr float kAcceleration = 900;  // pixels a second, each second
    static constexpr float kKeyNudge = 2;        // pixels at once for an arrow key
    // A key held longer than this starts to glide; a tap only nudges, so
    // that taps place the pointer to the pixel.
    static constexpr unsigned kGlideDelay = 150;
    static constexpr float kDeadZone = 0.15f;    // stick travel that moves nothing

    // An arrow key (EFocusDirection order: left, right, up, down) went down
    // or up.
    void HoldKey(int direction, bool down);
    // Moves for `ms` milliseconds with the stick at `stick` (-1 to 1 each
    // way) and the held keys; true when it moved.
    bool Step(unsigned ms, const TVec2& stick);

    TPoint GetPoint() const;
    void SetPosition(const TVec2& position) { position_ = position; }

private:
    void Clamp();

    TVec2 position_ = TVec2(400, 260);
    float speed_ = kStartSpeed;
    bool held_[4] = {false, false, false, false};
    unsigned heldFor_ = 0;  // milliseconds since the last key went down
};
