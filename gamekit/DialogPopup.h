#pragma once
// A dialog's opening effect: an optional veil fades in while the dialog's
// background grows to full size with the dialog drawn on it; at the midpoint the dialog script opens
// over it, and the picture shrinks away under the dialog.
#include "gamekit/DialogZoom.h"
#include "gamekit/PopupClock.h"
#include "framework/core/Str.h"
#include "framework/render/Texture.h"

class DialogPopup {
public:
    // An empty overlay name draws no veil.
    void Configure(const str& overlay, const str& background, const str& script);
    void Start() { clock_.Start(); }
    bool IsRunning() const { return clock_.IsRunning(); }
    PopupClock& GetClock() { return clock_; }
    int GetElapsed() const { return clock_.GetElapsed(); }
    void Tick(int ms);
    // Returns whether the effect runs.
    bool Draw();
    // Drops an effect short of its midpoint: its dialog does not open.
    void Cancel() { clock_ = PopupClock(); }

private:
    TTextureRef overlay_;
    TTextureRef background_;
    bool hasOverlay_ = true;
    str script_;
    PopupClock clock_;
    DialogZoom zoom_{str()};
};
