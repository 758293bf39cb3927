/*
 * Turns held arrow keys and the stick into one push vector and moves the pointer along it. HoldKey
 * records the keys and makes the first small nudge; Step, called with the time passed, does the
 * gliding and the speeding up. Both clamp the position, so GetPoint rounds to a pixel of the 800
 * by 600 screen.
 */
#include "hiddenobject/ScenePointer.h"

#include <algorithm>
#include <cmath>

namespace {
const TVec2 kDirections[4] = {TVec2(-1, 0), TVec2(1, 0), TVec2(0, -1), TVec2(0, 1)};
}  // namespace

void ScenePointer::HoldKey(int direction, bool down) {
    if (direction < 0 || direction > 3) return;
    // A repeated down for a key already held neither nudges again nor restarts the glide delay.
    if (down && !held_[direction]) {
        position_.x += kDirections[direction].x * kKeyNudge;
        position_.y += kDirections[direction].y * kKeyNudge;
        heldFor_ = 0;
        Clamp();
    }
    held_[direction] = down;
}

bool ScenePointer::Step(unsigned ms, const TVec2& stick) {
    TVec2 push;
    heldFor_ += ms;
    for (int d = 0; d < 4; ++d) {
        // The one timer serves all four keys: pressing a second key makes the first wait out the
        // delay again.
        if (!held_[d] || heldFor_ <= kGlideDelay) continue;
        push.x += kDirections[d].x;
        push.y += kDirections[d].y;
    }
    const float stickLength = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    if (stickLength > kDeadZone) {
        // Past the dead zone the stick's travel scales the speed, so that a
        // small push creeps.
        const float scale = std::min(1.0f, (stickLength - kDeadZone) / (1 - kDeadZone)) / stickLength;
        push.x += stick.x * scale;
        push.y += stick.y * scale;
    }
    const float length = std::sqrt(push.x * push.x + push.y * push.y);
    // Opposite keys cancel out to a zero push, which counts as letting go: the next push begins at
    // the starting speed.
    if (length < 1e-3f || ms == 0) {
        speed_ = kStartSpeed;
        return false;
    }
    const float seconds = static_cast<float>(ms) / 1000;
    const float reach = std::min(1.0f, length);
    // Two keys push (1, 1), length 1.41; dividing by it keeps a diagonal as fast as a straight
    // move.
    const float step = speed_ * seconds * reach / length;
    position_.x += push.x * step;
    position_.y += push.y * step;
    speed_ = std::min(kTopSpeed, speed_ + kAcceleration * seconds);
    Clamp();
    return true;
}

TPoint ScenePointer::GetPoint() const {
    return TPoint(static_cast<int>(std::lround(position_.x)), static_cast<int>(std::lround(position_.y)));
}

void ScenePointer::Clamp() {
    position_.x = std::clamp(position_.x, 0.0f, 799.0f);
    position_.y = std::clamp(position_.y, 0.0f, 599.0f);
}
