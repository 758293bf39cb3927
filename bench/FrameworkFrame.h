#pragma once
// The bench frame drawn the way the game draws it: layers and objects as
// sprites with draw specs, the object names set one after another into one
// text graphic, score and clock texts, particles as additive sprites.
#include "BenchScene.h"

#include "framework/render/Sprite.h"
#include "framework/render/TextGraphic.h"
#include "framework/render/Texture.h"

#include <vector>

class FrameworkFrame {
public:
    explicit FrameworkFrame(const BenchScene& scene);
    ~FrameworkFrame();
    FrameworkFrame(const FrameworkFrame&) = delete;
    FrameworkFrame& operator=(const FrameworkFrame&) = delete;

    void Draw(int frame);

private:
    const BenchScene& scene_;
    std::vector<TSpriteRef> layers_;
    std::vector<TSpriteRef> objects_;
    std::vector<TDrawSpec> objectSpecs_;
    TTextureRef particle_;
    TTextGraphic* names_;
    TTextGraphic* score_;
};
