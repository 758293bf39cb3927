#pragma once
// The load screen's bar: a fill that grows from the bar's left end, a jewel
// at its centre, and once full a case, a pulsing glow and a burst over the
// jewel.
#include "framework/render/Sprite.h"
#include "framework/render/Texture.h"

class LoadProgressBar {
public:
    // Full width of the fill, in pixels.
    static constexpr float kFillWidth = 440;
    // Draws after the bar became full during which the jewel bursts.
    static constexpr int kButtonGlowDraws = 80;

    LoadProgressBar();

    // Opacity of the bar's glow at the given count of full draws: a
    // triangle wave of period 80 draws between 0 and 1.
    static float GlowAt(int glowTick);

    void SetFraction(float fraction) { fraction_ = fraction; }
    float GetFraction() const { return fraction_; }
    void SetPosition(float x, float y) {
        x_ = x;
        y_ = y;
    }
    void Draw();
    void Release();

private:
    TSpriteRef fill_;
    TTextureRef fillGlow_;
    TTextureRef button_;
    TTextureRef buttonGlow_;
    TTextureRef backBar_;
    float x_ = 420;
    float y_ = 265;
    float fraction_ = 0;
    int glowTick_ = 0;
};
