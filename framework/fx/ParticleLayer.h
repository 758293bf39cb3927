#pragma once
// The emitter of one Effect{...} layer and its particles. A cycle starts
// afresh (Start), emits its bursts and its steady flow while its duration
// lasts, and ends when its last particle has died; Stop ends it at once.
#include "framework/fx/EffectLayerSettings.h"
#include "framework/fx/Particle.h"

#include <vector>

class ParticleLayer {
public:
    explicit ParticleLayer(EffectLayerSettings settings, unsigned seed);

    EffectLayerSettings& Settings() { return settings_; }
    const EffectLayerSettings& Settings() const { return settings_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Start();
    // Clears every particle.
    void Stop();
    // No more emission in this cycle; live particles finish.
    void Finish() { finished_ = true; }
    // Advances by `seconds`, however large, at a bounded cost.
    void Advance(float seconds);

    bool IsRunning() const { return running_; }
    bool IsEmitting() const;

private:
    void Step(float seconds);
    void Skip(float seconds);
    void Emit(float seconds);
    void Spawn(const TVec2& centre, bool ownOffset);
    TVec2 EmitterPosition() const;
    float EmitterTime() const { return time_ - delay_; }

    EffectLayerSettings settings_;
    EffectRandom random_;
    std::vector<Particle> particles_;
    bool running_ = false;
    bool finished_ = false;
    float time_ = 0;          // seconds since Start
    float delay_ = 0, duration_ = 0, interval_ = 0, travel_ = 0;   // drawn at Start
    float nextBurst_ = 0;     // emitter time of the next burst
    bool burstDone_ = false;  // the single burst of a layer without interval
    float pending_ = 0;       // fraction of a particle owed by the steady rate
};
