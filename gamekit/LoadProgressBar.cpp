/*
 * Draws the load bar in two phases chosen by the fraction: a growing fill below 1, then the full
 * bar with its glows. The glow advances with each full draw, not with time. After Release the
 * empty fill_ makes Draw return at once.
 */
#include "gamekit/LoadProgressBar.h"

#include "framework/render/DrawSpec.h"

#include <cstdlib>

LoadProgressBar::LoadProgressBar()
    : fill_(TSprite::Create(0, TTexture::Get("HiddenObject/UI/LoadScreen/progress"))),
      fillGlow_(TTexture::Get("HiddenObject/UI/LoadScreen/progressglow")),
      button_(TTexture::Get("HiddenObject/UI/LoadScreen/loadbutton")),
      buttonGlow_(TTexture::Get("HiddenObject/UI/LoadScreen/loadbuttonglow")),
      backBar_(TTexture::Get("HiddenObject/UI/LoadScreen/backbar")) {}

float LoadProgressBar::GlowAt(int glowTick) {
    // Tick 0 gives 0, 20 gives 0.5, 40 gives 1, and 80 is back at 0.
    return 1 - std::abs(glowTick % kButtonGlowDraws - kButtonGlowDraws / 2) / (kButtonGlowDraws / 2.0f);
}

void LoadProgressBar::Draw() {
    if (!fill_) return;
    if (fraction_ < 1) {
        // Moving the centre left holds the left end still: at 0.25 the fill is 110 wide and
        // centred 165 left of x_, so it still starts at x_ - 220.
        TDrawSpec spec = MakeDrawSpec(TVec2(x_ - (1 - fraction_) * kFillWidth / 2, y_));
        spec.scale = TVec2(fraction_, 1);
        fill_->Draw(spec, -1);
        button_->DrawSprite(x_, y_, 1, 1, 0, 0);
        return;
    }
    ++glowTick_;
    const float glow = GlowAt(glowTick_);
    backBar_->DrawSprite(x_, y_, 1, 1, 0, 0);
    fill_->GetTexture()->DrawSprite(x_, y_, 1, 1, 0, 0);
    fillGlow_->DrawSprite(x_, y_, glow, 1, 0, 0);
    button_->DrawSprite(x_, y_, 1, 1, 0, 0);
    if (glowTick_ < kButtonGlowDraws) buttonGlow_->DrawSprite(x_, y_, glow, 1, 0, 0);
}

void LoadProgressBar::Release() {
    fill_.reset();
    fillGlow_.reset();
    button_.reset();
    buttonGlow_.reset();
    backBar_.reset();
}
