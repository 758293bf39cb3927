/*
 * Draws the scene's pause veil and growing menu from one clock, and opens the pause script at its
 * midpoint.
 */
#include "gamekit/PauseTransition.h"

#include "gamekit/ScriptBridge.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"

namespace {
constexpr float kCentreX = 400;
constexpr float kCentreY = 255;

bool sceneIsOnTop() {
    const TModalWindow* top = TWindowManager::GetInstance()->GetTopModalWindow();
    // Having no modal window at all also counts as the scene not being on top.
    return top && top->GetName() == "thegame";
}
}  // namespace

void PauseTransition::LoadPictures() {
    screenPicture_ = TTexture::Get("HiddenObject/UI/Background/pausescreen");
    dialogPicture_ = TTexture::Get("HiddenObject/UI/background/pausedialog");
}

void PauseTransition::Tick(int ms) {
    clock_.Tick(ms, [] { RunScriptText(str("DoModal('") + kPauseScript + "')"); });
}

void PauseTransition::Draw() {
    if (!screenPicture_ || !dialogPicture_) return;
    // Tested before the clock, so the veil stays at full opacity under a dialog even after the
    // effect has ended.
    if (!sceneIsOnTop()) {
        screenPicture_->DrawSprite(kCentreX, kCentreY, 1, 1, 0, 0);
        return;
    }
    if (!clock_.IsRunning()) return;
    const float v = clock_.Visibility();
    screenPicture_->DrawSprite(kCentreX, kCentreY, v, 1, 0, 0);
    zoom_.Draw(clock_, dialogPicture_);
}
