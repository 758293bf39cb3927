#pragma once
// A still background layer of a hidden-object scene: a picture centred on
// the screen at its own size. The level owns its layers, advances them every
// frame and draws them in file order before the objects.
#include "framework/core/Str.h"
#include "framework/render/Sprite.h"

class Backgroundlayer {
public:
    virtual ~Backgroundlayer() = default;
    virtual void Draw();
    virtual void Update(int ms);
    virtual void Load(const str& textureName);

    float GetOffset() const { return offset_; }

protected:
    float offset_ = 0;  // scroll position of the scrolling layer

private:
    TSpriteRef sprite_;
};
