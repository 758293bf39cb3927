#pragma once
// The credits: text read from a plain-text file (named by the window's
// style) scrolling upward in an endless loop, in three columns: a left and a
// right one for roles and names and a wide centre one for single lines and
// headings. Scrolling starts after an intro pause and stops while the game
// has lost the focus (the main loop calls StopScrolling and ResumeScrolling).
// It draws only while its modal window, "creditswindow", is on top.
#include "framework/window/WindowClass.h"
#include "screens/CreditsScroll.h"
#include "screens/CreditsStyle.h"

class TTextGraphic;

class TCredits : public TWindow {
public:
    TCredits() = default;
    ~TCredits() override;

    WINDOW_CLASS(TCredits, TWindow)

    void Init(TWindowStyle& style) override;
    void Draw() override;
    bool OnTaskAnimate() override;

    // The script functions of the same names.
    void StopScrolling() { scroll_.Stop(); }
    void ResumeScrolling() { scroll_.Resume(); }

    // The text's upward shift in pixels now.
    float GetOffset() const;

private:
    CreditsStyle style_;
    CreditsScroll scroll_;
    int copyHeight_ = 0;
    int linePitch_ = 0;
    TTextGraphic* left_ = nullptr;
    TTextGraphic* right_ = nullptr;
    TTextGraphic* centre_ = nullptr;
};
