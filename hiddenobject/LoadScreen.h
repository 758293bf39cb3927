#pragma once
// What a hidden-object scene shows while its pictures load: a full-screen
// picture (the intro picture on the first, third ... visit of the scene's
// script, the load picture otherwise), the logo, a bar that fills one step
// per picture, and a now-loading line that turns into a click-anywhere line
// once loading is complete. The scene hides it on the player's click.
#include "gamekit/LoadProgressBar.h"
#include "framework/render/TextGraphic.h"
#include "framework/render/Texture.h"

class LoadScreen {
public:
    LoadScreen() = default;
    ~LoadScreen();
    LoadScreen(const LoadScreen&) = delete;
    LoadScreen& operator=(const LoadScreen&) = delete;

    void Setup(int stepCount);
    // True on the step that completes loading.
    bool Step();
    bool IsComplete() const { return step_ == stepCount_; }
    bool IsWaitingForClick() const { return !hidden_ && IsComplete(); }
    // Hidden for good: its pictures are released.
    void Hide();
    bool IsHidden() const { return hidden_; }
    // False (nothing drawn) once hidden.
    bool Draw();
    void Release();

    int GetStep() const { return step_; }
    int GetStepCount() const { return stepCount_; }
    int GetBarHeight() const { return barHeight_; }
    bool UsesIntroPicture() const { return usesIntro_; }
    TVec2 GetLogoCentre() const { return logoCentre_; }
    const LoadProgressBar& GetBar() const { return bar_; }

private:
    // A line centred across the screen with its top at `y`.
    void DrawLine(const str& textId, int y);

    int step_ = 0;
    int stepCount_ = 50;
    bool hidden_ = false;
    TTextureRef picture_;
    TTextGraphic* text_ = nullptr;
    LoadProgressBar bar_;
    TTextureRef logo_;
    TVec2 logoCentre_;
    int barHeight_ = 250;
    bool usesIntro_ = false;
};
