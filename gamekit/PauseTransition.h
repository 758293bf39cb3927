#pragma once
// The scene's pause effect: the pause veil fades in while the pause panel
// grows with the menu drawn on it; at the midpoint the pause dialog script
// opens over it. While any dialog is open over the scene the veil stays
// fully drawn.
#include "gamekit/DialogZoom.h"
#include "gamekit/PopupClock.h"
#include "framework/render/Texture.h"

class PauseTransition {
public:
    static constexpr const char* kPauseScript = "HiddenObject/script/pause.lua";

    void LoadPictures();
    void Start() { clock_.Start(); }
    bool IsRunning() const { return clock_.IsRunning(); }
    PopupClock& GetClock() { return clock_; }
    void Tick(int ms);
    void Draw();

private:
    TTextureRef screenPicture_;
    TTextureRef dialogPicture_;
    PopupClock clock_;
    DialogZoom zoom_{kPauseScript};
};
