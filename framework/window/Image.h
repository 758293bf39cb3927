#pragma once
// A picture drawn centred in the window's rectangle, or repeated to fill it.
// Clicks pass through it.
//
// Style keys: "picture", "alpha" (opacity, default 1), "tile" (true: the
// picture repeats from the rectangle's top-left corner to fill it),
// "tilescale" (size of each repeat as a multiple of the picture's, default
// 1), and TWindow's "color" (backdrop).
#include "framework/window/Picture.h"
#include "framework/window/WindowClass.h"

class TImage : public TWindow {
public:
    TImage();
    WINDOW_CLASS(TImage, TWindow)
    void Init(TWindowStyle& style) override;
    void Draw() override;

    void SetPicture(const str& name) { picture_.SetName(name); }
    const str& GetPicture() const { return picture_.GetName(); }

private:
    void DrawTiled(const TRect& rect);

    TPicture picture_;
    float alpha_ = 1;
    bool tiled_ = false;
    float tileScale_ = 1;
};
