#include "framework/fx/LuaParticleSystem.h"

#include "framework/core/Warning.h"
#include "framework/fx/EffectScriptApi.h"
#include "framework/fx/SoftDot.h"

#include <lua.hpp>

#include <algorithm>
#include <set>

TLuaParticleSystem::TLuaParticleSystem(TRenderer* renderer) : renderer_(renderer) { NewScript(); }

// Members go in reverse order: the layers, which hold references into the
// state, before the state.
TLuaParticleSystem::~TLuaParticleSystem() = default;

void TLuaParticleSystem::NewScript() {
    layers_.clear();
    pictures_.clear();
    layerList_ = TLuaRef();
    file_ = str();
    script_ = std::make_unique<TScript>();
    layerList_ = InstallEffectScriptApi(*script_);
}

bool TLuaParticleSystem::Load(const str& file) {
    NewScript();
    file_ = file;
    if (!script_->RunScript(file)) return false;
    std::vector<EffectLayerSettings> settings = ReadEffectLayers(*script_, layerList_, file);
    if (settings.empty()) {
        Warn(file + ": the effect script declares no Effect{...}");
        return false;
    }
    // Fixed seeds: the same run draws the same particles.
    unsigned seed = 1;
    for (EffectLayerSettings& layer : settings) {
        pictures_.push_back(layer.picture.empty() ? TTextureRef() : TTexture::Get(layer.picture));
        layers_.emplace_back(std::move(layer), seed++);
    }
    for (ParticleLayer& layer : layers_) {
        if (layer.Settings().controls.empty()) layer.Start();
    }
    // What the script itself sets its controls to counts from the start.
    Sync();
    return true;
}

void TLuaParticleSystem::Sync() {
    if (layers_.empty()) return;
    for (ParticleLayer& layer : layers_) RefreshEffectParams(layer.Settings(), *script_, file_);

    // A control global set to true starts the layers it controls afresh; set
    // to false it stops them. Either way it is cleared, so that the same
    // assignment made again later acts again. Stops go first, so that of two
    // controls of one layer the one switching it on wins.
    lua_State* L = script_->GetState();
    std::set<str> controls;
    for (const ParticleLayer& layer : layers_) {
        controls.insert(layer.Settings().controls.begin(), layer.Settings().controls.end());
    }
    std::vector<str> switchedOn, switchedOff;
    for (const str& control : controls) {
        lua_getglobal(L, control.c_str());
        const bool set = !lua_isnil(L, -1);
        if (set) (lua_toboolean(L, -1) ? switchedOn : switchedOff).push_back(control);
        lua_pop(L, 1);
        if (!set) continue;
        lua_pushnil(L);
        lua_setglobal(L, control.c_str());
    }
    auto controlledBy = [](const ParticleLayer& layer, const str& control) {
        const auto& names = layer.Settings().controls;
        return std::find(names.begin(), names.end(), control) != names.end();
    };
    for (const str& control : switchedOff) {
        for (ParticleLayer& layer : layers_) {
            if (controlledBy(layer, control)) layer.Stop();
        }
    }
    for (const str& control : switchedOn) {
        for (ParticleLayer& layer : layers_) {
            if (controlledBy(layer, control)) layer.Start();
        }
    }
}

void TLuaParticleSystem::Update(unsigned ms) {
    Sync();
    for (ParticleLayer& layer : layers_) layer.Advance(static_cast<float>(ms) / 1000.0f);
}

void TLuaParticleSystem::Draw(const TVec3& position) {
    Sync();
    TRenderer& renderer = renderer_ ? *renderer_ : *TRenderer::GetInstance();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].Particles().empty()) continue;
        const TTextureRef& own = pictures_[i];
        const TTextureRef picture = own && !own->IsEmpty() ? own : GetSoftDot();
        drawer_.Draw(renderer, layers_[i], picture, TVec2(position.x, position.y));
    }
}

void TLuaParticleSystem::SetDone() {
    for (ParticleLayer& layer : layers_) layer.Finish();
}

bool TLuaParticleSystem::IsDone() const {
    for (const ParticleLayer& layer : layers_) {
        if (layer.IsEmitting() || !layer.Particles().empty()) return false;
    }
    return true;
}

std::size_t TLuaParticleSystem::CountParticles() const {
    std::size_t count = 0;
    for (const ParticleLayer& layer : layers_) count += layer.Particles().size();
    return count;
}
