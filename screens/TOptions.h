#pragma once
// The options window: sound-effect and music volume sliders, a mute box and
// a full-screen box. The sliders change the volumes at once; SaveVolumes
// stores them, OnClose puts back what was in force when the window opened.
#include "framework/audio/Sound.h"
#include "framework/window/WindowClass.h"

class TSlider;

class TOptions : public TWindow {
public:
    WINDOW_CLASS(TOptions, TWindow)

    TOptions();
    ~TOptions() override;
    void PostChildrenInit(TWindowStyle& style) override;
    bool OnMessage(TMessage* message) override;

    // Script functions.
    void SaveVolumes();
    void OnApply();
    void OnClose();
    void OnReset();

private:
    TSlider* FindSlider(const char* name) const;
    void SetToggle(const char* name, bool on);
    int ReadPlayerInt(const char* key, int fallback) const;
    void StorePlayerInt(const char* key, int value);

    float savedEffectsVolume_ = 0;
    float savedMusicVolume_ = 0;
    int savedMute_ = 0;
    TSoundRef music_;
};
