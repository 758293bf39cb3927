#pragma once
// The particle effects of a scene window: the hint, the four comets that fly
// from a find to the object list, the time and points penalties, and the
// quick-find bonus. Each runs its own effect script; the window switches
// them with short script texts.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/fx/LuaParticleSystem.h"

class SceneEffects {
public:
    static constexpr int kCometSlots = 4;

    // Loads every effect; `hintScript` is common.xml's "HintPfx".
    void Load(const str& hintScript);

    // Runs a script text in an effect's own script.
    static void Run(TLuaParticleSystem& effect, const char* text);

    // Starts the timed penalty effects again from scratch.
    void RestartPenalty();
    void RestartTimelessPenalty();

    TLuaParticleSystem hint;
    TLuaParticleSystem comets[kCometSlots];
    TVec3 cometPositions[kCometSlots];
    TLuaParticleSystem penalty;
    TLuaParticleSystem timelessPenalty;
    TLuaParticleSystem penaltyStars;
    TLuaParticleSystem quickBonus;

    // From the scripts: how long a hint shows, how long a penalty shows.
    int hintLifetime = 0;
    int penaltyExpiry = 0;
};
