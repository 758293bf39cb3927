#pragma once
// The options window: sound-effect and music volume sliders, a mute box, a
// full-screen box, the "Symbols on colours" box and the language boxes
// ("language<index>", one on at a time; stored on Save, read from the next
// screen opened). The sliders change the volumes at once; SaveVolumes
// stores them. OnClose (cancel) puts back what was heard, stored and shown
// when the window opened, whatever Defaults or the boxes stored meanwhile.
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
    void ChooseLanguage(int index);

private:
    TSlider* FindSlider(const char* name) const;
    void SetToggle(const char* name, bool on);
    int ReadPlayerInt(const char* key, int fallback) const;
    void StorePlayerInt(const char* key, int value);
    int ChosenLanguage() const;

    // What OnClose puts back.
    struct Opening {
        float effectsVolume = 0;
        float musicVolume = 0;
        int soundLevel = 0;
        int musicLevel = 0;
        int mute = 0;
        int fullscreenPref = 1;
        bool fullscreen = false;
        int symbols = 0;
    };
    Opening opening_;
    TSoundRef music_;
};
