// Effect scripts and the texts the game runs in them. The input is every
// effect a scene loads (they all name one file), switched on and off with
// the game's own texts and run for a few frames.
#include "hiddenobject/SceneEffects.h"
#include "tests/fuzz/FuzzData.h"

#include <cstdlib>
#include <filesystem>

namespace {
const char* const kScript = "ParticleEffectsLibrary/fuzz.lua";

// Builds the scene effects on the first input and keeps them for the whole run, so state left by
// one input can carry over into the next. The zero passed to setenv keeps a video driver that the
// caller has already chosen.
SceneEffects& effects() {
    static SceneEffects* instance = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        const std::filesystem::path folder = FuzzData::DataFolder() / "ParticleEffectsLibrary";
        std::filesystem::create_directories(folder);
        for (const char* name : {"representation0.lua", "representation1.lua", "representation2.lua",
                                 "representation3.lua", "representation.lua", "penalityfx.lua",
                                 "timelesspenalityfx.lua", "penalitystars.lua"}) {
            // The target is relative to the link's own folder and need not exist yet. Links are
            // resolved on opening, so rewriting fuzz.lua changes what all eight names read.
            std::filesystem::create_symlink("fuzz.lua", folder / name);
        }
        return new SceneEffects();
    }();
    return *instance;
}

// Three updates of 16 advance the system by 48 in total before its particles are counted.
void runFrames(TLuaParticleSystem& system) {
    for (int frame = 0; frame < 3; ++frame) system.Update(16);
    system.CountParticles();
    system.IsDone();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SceneEffects& scene = effects();
    FuzzData::WriteDataFile(kScript, data, size);
    scene.Load(kScript);

    SceneEffects::Run(scene.hint, "gActive = true;");
    scene.hint.GetScript()->DoLuaString("pRadius:Init( fRange( 40, 40 ) );", -1, 0);
    runFrames(scene.hint);
    SceneEffects::Run(scene.hint, "gActive = false;");

    TLuaParticleSystem& comet = scene.comets[0];
    SceneEffects::Run(comet, "isDis = true;");
    comet.GetScript()->DoLuaString("pVelocity:Init( Vec2(120.000000, -80.000000 ) );", -1, 0);
    comet.GetScript()->SetGlobalNumber("globalValue", 120);
    runFrames(comet);
    SceneEffects::Run(comet, "isDis = false;");

    // All four flags are set before any of these systems runs a frame, and the restarts below then
    // act on penalties that have already advanced.
    SceneEffects::Run(scene.penalty, "isDrawing = true;");
    SceneEffects::Run(scene.penaltyStars, "grow = true;");
    SceneEffects::Run(scene.timelessPenalty, "isDrawing = true;");
    SceneEffects::Run(scene.quickBonus, "draw = true;");
    for (TLuaParticleSystem* system : {&scene.penalty, &scene.penaltyStars, &scene.timelessPenalty, &scene.quickBonus}) {
        runFrames(*system);
    }
    scene.RestartPenalty();
    scene.RestartTimelessPenalty();

    // The puzzles' celebrations and the found-object effect.
    TLuaParticleSystem celebration;
    // This system is local, so unlike the shared scene it starts fresh with each input.
    celebration.Load(kScript);
    celebration.GetScript()->DoLuaString("globalDraw  = false;", -1, 0);
    celebration.GetScript()->DoLuaString("globalDraw  = true;", -1, 0);
    // No frame runs between these three assignments, so the updates start with globalDraw true and
    // display false.
    celebration.GetScript()->DoLuaString("display = false;", -1, 0);
    runFrames(celebration);
    return 0;
}
