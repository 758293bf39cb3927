#include "framework/window/Image.h"

#include "framework/window/WindowStyle.h"

TImage::TImage() { SetFlags(GetFlags() | kIgnoresMouse); }

TWindow* TImage::Create() { return new TImage; }

const char* TImage::GetClassName() const { return "TImage"; }

bool TImage::IsKindOf(TClassId id) const { return id == ClassId() || TWindow::IsKindOf(id); }

void TImage::Init(TWindowStyle& style) {
    TWindow::Init(style);
    picture_.SetName(style.GetString("picture"));
    alpha_ = style.GetNumber("alpha", 1);
}

void TImage::Draw() {
    TWindow::Draw();
    const TRect rect = GetScreenRect();
    picture_.Draw(TPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2), alpha_);
}
