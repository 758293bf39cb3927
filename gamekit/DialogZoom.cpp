/*
 * Draws a dialog growing until its clock's midpoint and its frame shrinking after it, both scaled
 * by the clock's visibility.
 */
#include "gamekit/DialogZoom.h"

#include "framework/window/WindowManager.h"

namespace {
constexpr float kCentreX = 400;
constexpr float kCentreY = 255;
}  // namespace

void DialogZoom::Draw(const PopupClock& clock, const TTextureRef& frame) {
    const float v = clock.Visibility();
    if (!clock.IsBeforeMidpoint()) {
        // A draw in the second half or with the clock stopped clears the flag, so the next effect
        // makes a new picture.
        prepared_ = false;
    } else if (!prepared_) {
        TWindowManager::GetInstance()->DrawScreenPreview(script_, dialog_);
        prepared_ = true;
    }
    if (clock.IsBeforeMidpoint() && dialog_.HasPicture()) {
        dialog_.Draw(TVec2(kCentreX, kCentreY), v);
    } else if (frame) {
        frame->DrawSprite(kCentreX, kCentreY, 1, v, 0, 0);
    }
}
