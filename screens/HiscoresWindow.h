#pragma once
// The high-score screen: the ten best scores with their ranks, and the
// current player's standing. It fades in from black like every flow screen
// and then shows its button back to the menu.
#include "framework/window/WindowClass.h"

class TTextGraphic;

class HiscoresWindow : public TWindow {
public:
    WINDOW_CLASS(HiscoresWindow, TWindow)

    ~HiscoresWindow() override;
    void Init(TWindowStyle& style) override;
    void Draw() override;
    bool OnTaskAnimate() override;

private:
    TTextGraphic* rows_ = nullptr;
    TTextGraphic* headings_ = nullptr;
    TTextGraphic* body_ = nullptr;
    TTextGraphic* rank_ = nullptr;
    TTextGraphic* cardBody_ = nullptr;
    unsigned previousTick_ = 0;
};
