#pragma once
// A particle effect configured by a Lua effect script (see "Particle effects"
// in data/README.md). The particles are simulated here; the script, in a Lua
// state of the effect's own, only declares its layers and their settings. The
// game steers a loaded effect by running short texts in that state
// ("isDis = true;", "pVelocity:Init( Vec2(10, 20) );") and reading or writing
// its globals ("lifetime", "globalValue").
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/fx/ParticleDrawer.h"
#include "framework/fx/ParticleLayer.h"
#include "framework/render/Renderer.h"
#include "framework/render/Texture.h"
#include "framework/script/LuaRef.h"
#include "framework/script/Script.h"

#include <memory>
#include <vector>

class TLuaParticleSystem {
public:
    // Draws through `renderer`, or the shared renderer when null.
    explicit TLuaParticleSystem(TRenderer* renderer = nullptr);
    ~TLuaParticleSystem();
    TLuaParticleSystem(const TLuaParticleSystem&) = delete;
    TLuaParticleSystem& operator=(const TLuaParticleSystem&) = delete;

    // Loads an effect script of the data folder into a fresh state (what was
    // loaded before is thrown away). False, with the fault on stderr, when
    // the file is missing, fails, or declares no Effect{...}.
    bool Load(const str& file);
    // Throws away the state and every particle; the system is then empty
    // until the next Load.
    void NewScript();
    // The effect's own script state; never null.
    TScript* GetScript() { return script_.get(); }

    // Advances every running layer by `ms` milliseconds.
    void Update(unsigned ms);
    // Draws the particles around `position` (z is ignored).
    void Draw(const TVec3& position);
    // Stops emitting; live particles finish their lives.
    void SetDone();
    // Nothing is emitting and no particle is left.
    bool IsDone() const;

    const str& GetFile() const { return file_; }
    // Live particles, all layers together.
    std::size_t CountParticles() const;
    // One per Effect{...} of the script, in order.
    const std::vector<ParticleLayer>& GetLayers() const { return layers_; }

private:
    // Applies the control globals the game may have set since the last call,
    // after reading the steerable parameters.
    void Sync();

    TRenderer* renderer_;
    str file_;
    std::unique_ptr<TScript> script_;
    TLuaRef layerList_;
    std::vector<ParticleLayer> layers_;
    std::vector<TTextureRef> pictures_;   // per layer
    ParticleDrawer drawer_;
};
