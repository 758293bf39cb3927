#pragma once
// An illustrated story between two steps of the game flow: full-screen pages
// turned with "next" and "previous" (a soft wipe between them), or left at
// once with "skip". Its pictures and music come from the story folder the
// current flow step names, its captions from the string table
// (StoryCaptions). It fades in and out through the screen fader and,
// once left, saves progress and hands over to the next flow step.
//
// Buttons and their backing plates are children of the layout, found by
// name; the buttons' scripts call SendGameMessage('skip' | 'next' | 'previous').
#include "framework/audio/Sound.h"
#include "framework/window/WindowClass.h"
#include "screens/AlphaSwipe.h"
#include "screens/StoryCaptions.h"

#include <memory>

class StoryScreen : public TWindow {
public:
    StoryScreen();
    ~StoryScreen() override;

    WINDOW_CLASS(StoryScreen, TWindow)

    void Init(TWindowStyle& style) override;
    void PostChildrenInit(TWindowStyle& style) override;
    void Draw() override;
    bool OnTaskAnimate() override;

    // The script function SendGameMessage.
    void SendGameMessage(const str& message);

private:
    void ApplyButtonState();
    void ShowFirstPage();
    void ShowMiddlePage();
    void Finish();
    void Show(const char* name, bool shown);
    void DrawCaptions() const;

    std::unique_ptr<AlphaSwipe> swipe_;
    std::unique_ptr<StoryCaptions> captions_;
    TSoundRef music_;
    unsigned previousTick_ = 0;
};
