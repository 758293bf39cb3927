/*
 * Plays a dialog's opening effect from one clock: Tick moves it and opens the dialog script at the
 * midpoint, Draw lays the zooming picture over the veil.
 */
#include "gamekit/DialogPopup.h"

#include "gamekit/LuaText.h"
#include "gamekit/ScriptBridge.h"

namespace {
// The veil covers the screen about the dialog's centre.
constexpr float kCentreX = 400;
constexpr float kCentreY = 255;
}  // namespace

void DialogPopup::Configure(const str& overlay, const str& background, const str& script) {
    background_ = TTexture::Get(background);
    if (overlay.empty()) {
        hasOverlay_ = false;
    } else {
        overlay_ = TTexture::Get(overlay);
    }
    script_ = script;
    // The zoom draws its preview from this script, so it must be the one Tick opens.
    zoom_.SetScript(script);
}

void DialogPopup::Tick(int ms) {
    clock_.Tick(ms, [this] { RunScriptText(LuaCall("DoModal", script_)); });
}

bool DialogPopup::Draw() {
    if (!clock_.IsRunning()) return false;
    const float v = clock_.Visibility();
    if (hasOverlay_ && overlay_) overlay_->DrawSprite(kCentreX, kCentreY, v, 1, 0, 0);
    zoom_.Draw(clock_, background_);
    return true;
}
