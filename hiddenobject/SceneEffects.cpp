/*
 * Loads the scene's particle scripts and right after each load sets that script's own flag global
 * to false. The two restart methods give a penalty effect a new script and load its file again.
 * The lifetimes kept here come out of the loaded scripts, so they are known only after Load.
 */
#include "hiddenobject/SceneEffects.h"

namespace {
const char* const kPenaltyScript = "ParticleEffectsLibrary/penalityfx.lua";
const char* const kTimelessPenaltyScript = "ParticleEffectsLibrary/timelesspenalityfx.lua";
const char* const kPenaltyStarsScript = "ParticleEffectsLibrary/penalitystars.lua";
}  // namespace

void SceneEffects::Run(TLuaParticleSystem& effect, const char* text) { effect.GetScript()->DoLuaString(text, -1, 0); }

void SceneEffects::Load(const str& hintScript) {
    hint.Load(hintScript);
    Run(hint, "gActive = false;");
    // The global exists only once the script has loaded; a fractional number is cut to a whole
    // one.
    hintLifetime = static_cast<int>(hint.GetScript()->GetGlobalNumber("lifetime"));
    for (int slot = 0; slot < kCometSlots; ++slot) {
        // Slot 0 loads representation0.lua and slot 3 representation3.lua; the quick bonus below
        // takes the file without a number.
        comets[slot].Load(str::format("ParticleEffectsLibrary/representation%d.lua", slot));
        Run(comets[slot], "isDis  = false;");
    }
    penalty.Load(kPenaltyScript);
    Run(penalty, "isDrawing = false;");
    penaltyExpiry = static_cast<int>(penalty.GetScript()->GetGlobalNumber("gExpireTime"));
    timelessPenalty.Load(kTimelessPenaltyScript);
    Run(timelessPenalty, "isDrawing = false;");
    penaltyStars.Load(kPenaltyStarsScript);
    Run(penaltyStars, "grow = false;");
    quickBonus.Load("ParticleEffectsLibrary/representation.lua");
    Run(quickBonus, "draw = false;");
}

// Unlike Load, this sets no flag to false afterwards, so both scripts keep the values their own
// files start with.
void SceneEffects::RestartPenalty() {
    penalty.NewScript();
    penalty.Load(kPenaltyScript);
    penaltyStars.NewScript();
    penaltyStars.Load(kPenaltyStarsScript);
}

void SceneEffects::RestartTimelessPenalty() {
    timelessPenalty.NewScript();
    timelessPenalty.Load(kTimelessPenaltyScript);
}
