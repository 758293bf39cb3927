#pragma once
// A background layer that drifts sideways without end (clouds, water, mist):
// its picture is stretched over the whole screen and repeated sideways, moved
// by an offset that grows with the layer's speed. A positive speed drifts to
// the left.
#include "hiddenobject/Backgroundlayer.h"
#include "framework/render/Texture.h"

class BackGroundParallax : public Backgroundlayer {
public:
    ~BackGroundParallax() override = default;
    void Draw() override;
    void Update(int ms) override;
    void Load(const str& textureName) override;

    void SetSpeed(float speed) { speed_ = speed; }
    void SetOffset(float offset) { offset_ = offset; }
    // Brings the offset back within one picture width (step 1 of drawing).
    void WrapOffset();

private:
    float speed_ = 0;
    TTextureRef texture_;
};
