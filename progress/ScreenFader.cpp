/*
 * Runs the fade as a small state machine driven by Tick: fading out leads to the command and
 * straight into fading in, which ends in idle. Draw lays the fader sprite over the screen with the
 * opacity worked out from the elapsed time.
 */
#include "progress/ScreenFader.h"

#include "gamekit/ScriptBridge.h"
#include "progress/GameFlowController.h"

#include <algorithm>
#include <cmath>

ScreenFader* ScreenFader::Instance() {
    static ScreenFader* instance = new ScreenFader();
    return instance;
}

ScreenFader::ScreenFader() : texture_(TTexture::Get("HiddenObject/Image/fader")) {}

void ScreenFader::StartFadeIn() {
    state_ = kFadingIn;
    elapsed_ = 0;
}

void ScreenFader::StartFadeOut() {
    // A repeated request must not restart a fade to black that is already running.
    if (state_ == kFadingOut) return;
    state_ = kFadingOut;
    elapsed_ = 0;
}

bool ScreenFader::Tick(int ms) {
    if (state_ == kIdle) return false;
    elapsed_ += ms;
    if (elapsed_ < duration_) return false;
    if (state_ == kFadingIn) {
        elapsed_ = 0;
        state_ = kIdle;
        return true;
    }
    // The state changes before the command runs, so a fade that the command itself starts is not
    // overwritten here.
    state_ = kFadingIn;
    elapsed_ = 0;
    if (command_ == "next") {
        GameFlowController::Instance()->Next();
    } else if (!command_.empty()) {
        RunScriptText(command_);
    }
    return true;
}

float ScreenFader::GetOpacity() const {
    if (state_ == kIdle) return 0;
    float t = std::min(1.0f, static_cast<float>(elapsed_) / static_cast<float>(duration_));
    if (state_ == kFadingIn) t = 1 - t;
    // 22/14 approximates half of pi, so the sine eases the fade: halfway through, at 250 of 500
    // ms, the opacity is about 0.71 rather than 0.5.
    return std::sin(t * 22.0f / 14.0f);
}

void ScreenFader::Draw() {
    if (state_ == kIdle) return;
    texture_->DrawSprite(400, 300, GetOpacity(), 1, 0, 0);
}
