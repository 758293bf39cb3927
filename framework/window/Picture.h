#pragma once
// A picture given by name in a window's style, loaded when first drawn (so
// that building and testing windows needs no display).
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/Texture.h"

class TPicture {
public:
    TPicture() = default;
    explicit TPicture(const str& name) : name_(name) {}

    const str& GetName() const { return name_; }
    void SetName(const str& name);
    // False when no name is set or the picture could not be loaded.
    bool IsDrawable();
    // Width and height in pixels; 0 when not drawable.
    int GetWidth();
    int GetHeight();
    // The loaded picture; null when it is not drawable.
    TTextureRef GetTexture();
    // Draws the picture centred at `centre`; false (nothing drawn) when it is
    // not drawable.
    bool Draw(const TPoint& centre, float alpha = 1);

private:
    TTextureRef Texture();

    str name_;
    TTextureRef texture_;
    bool loaded_ = false;
};
