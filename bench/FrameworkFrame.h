#pragma once
// The bench frame drawn the way the game draws it: layers and objects as
// sprites with draw specs, the object names set one after another into one
// text graphic, score and clock texts, and the particles either as additive
// sprites or as a particle effect advanced and drawn every frame.
#include "BenchScene.h"

#include "framework/fx/LuaParticleSystem.h"
#include "framework/render/Sprite.h"
#include "framework/render/TextGraphic.h"
#include "framework/render/Texture.h"

#include <cstddef>
#include <vector>

class FrameworkFrame {
public:
    enum class EParticles { kSprites, kEffect };

    FrameworkFrame(const BenchScene& scene, EParticles particles);
    ~FrameworkFrame();
    FrameworkFrame(const FrameworkFrame&) = delete;
    FrameworkFrame& operator=(const FrameworkFrame&) = delete;

    void Draw(int frame);
    std::size_t EffectParticles() const { return effect_.CountParticles(); }

private:
    const BenchScene& scene_;
    std::vector<TSpriteRef> layers_;
    std::vector<TSpriteRef> objects_;
    std::vector<TDrawSpec> objectSpecs_;
    EParticles particles_;
    TTextureRef particle_;
    TLuaParticleSystem effect_;
    TTextGraphic* names_;
    TTextGraphic* score_;
};
