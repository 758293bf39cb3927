// Every effect the game loads, driven with the texts the game runs in it.
#include "EffectFixture.h"

#include "framework/fx/LuaParticleSystem.h"

#include <string>

namespace {
// One row of the test below. The texts are Lua, run in the effect's own script in the order
// afterLoad, start, stop, with updates and draws between them.
struct ShippedEffect {
    const char* file;
    const char* afterLoad;          // run right after loading
    std::vector<const char*> start; // what the game runs to set it off
    const char* stop;               // what the game runs to switch it off, or ""
};

// representation.lua has two rows because it is switched by two globals, draw and isDis. Each row
// is run on a newly loaded system.
const ShippedEffect kEffects[] = {
    {"ParticleEffectsLibrary/win.lua", "globalDraw  = false;", {"globalDraw  = true;"}, "globalDraw  = false;"},
    {"ParticleEffectsLibrary/objFound.lua", "display = false;",
     {"display = true;", "pPosition:Init( fRange(Vec2(-40,-25),Vec2(40,25)));"}, ""},
    {"ParticleEffectsLibrary/hint.lua", "gActive = false;", {"gActive = true;", "pRadius:Init( fRange( 75, 75 ) );"},
     "gActive = false;"},
    {"ParticleEffectsLibrary/representation0.lua", "isDis  = false;",
     {"isDis = true;", "pVelocity:Init( Vec2(-120.000000, 233.000000 ) );"}, "isDis = false;"},
    {"ParticleEffectsLibrary/representation1.lua", "isDis  = false;",
     {"isDis = true;", "pVelocity:Init( Vec2(300.000000, 13.000000 ) );"}, "isDis = false;"},
    {"ParticleEffectsLibrary/representation2.lua", "isDis  = false;", {"isDis = true;"}, "isDis = false;"},
    {"ParticleEffectsLibrary/representation3.lua", "isDis  = false;", {"isDis = true;"}, "isDis = false;"},
    {"ParticleEffectsLibrary/representation.lua", "draw = false;", {"draw = true;"}, ""},
    {"ParticleEffectsLibrary/representation.lua", "isDis  = false;",
     {"isDis = true;", "pVelocity:Init( Vec2(209.000000, 307.000000 ) );"}, "isDis  = false;"},
    {"ParticleEffectsLibrary/penalityfx.lua", "isDrawing = false;", {"isDrawing = true;"}, "isDrawing = false;"},
    {"ParticleEffectsLibrary/timelesspenalityfx.lua", "isDrawing = false;", {"isDrawing = true;"},
     "isDrawing = false;"},
    {"ParticleEffectsLibrary/penalitystars.lua", "grow = false;", {"grow = true;"}, ""},
};
}  // namespace

using ShippedEffectsTest = EffectTest;

TEST_F(ShippedEffectsTest, GameTextsRunAndSetTheEffectsOff) {
    for (const ShippedEffect& effect : kEffects) {
        SCOPED_TRACE(effect.file);
        TLuaParticleSystem system;
        // Capturing starts before the load, so that anything written to stderr while loading,
        // running the texts, updating or drawing fails the comparison with an empty string at the
        // end of the row.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(system.Load(effect.file));
        EXPECT_TRUE(system.GetScript()->DoLuaString(effect.afterLoad, -1, 0));
        system.Update(16);
        // The afterLoad text has switched the effect off, so this update must not have produced a
        // particle. Otherwise the count after the start texts would prove nothing.
        EXPECT_EQ(system.CountParticles(), 0u) << "off after loading";
        for (const char* text : effect.start) EXPECT_TRUE(system.GetScript()->DoLuaString(text, -1, 0));
        system.GetScript()->SetGlobalNumber("globalValue", 233);
        system.Update(0);
        system.Update(120);
        system.Draw(TVec3(400, 300, 0));
        EXPECT_GT(system.CountParticles(), 0u);
        // An empty stop text has the terminating zero as its first character, so the switch-off
        // check is skipped for effects that have none. For the others no update comes between the
        // text and the count, so the particles must be gone without any time passing.
        if (*effect.stop) {
            EXPECT_TRUE(system.GetScript()->DoLuaString(effect.stop, -1, 0));
            system.Draw(TVec3(400, 300, 0));
            EXPECT_EQ(system.CountParticles(), 0u) << "switched off";
        }
        // One very long step, taken by switched-off and still active effects alike. The particle
        // count is not looked at here, only that nothing is written to stderr.
        system.Update(60000);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(ShippedEffectsTest, TimingGlobalsReadBack) {
    TLuaParticleSystem hint, penalty;
    ASSERT_TRUE(hint.Load("ParticleEffectsLibrary/hint.lua"));
    ASSERT_TRUE(penalty.Load("ParticleEffectsLibrary/penalityfx.lua"));
    // The next test uses these globals as its loop limit. A limit that read as 0 would give it no
    // updates at all.
    EXPECT_GT(hint.GetScript()->GetGlobalNumber("lifetime"), 1000);
    EXPECT_GT(penalty.GetScript()->GetGlobalNumber("gExpireTime"), 1000);
}

TEST_F(ShippedEffectsTest, EffectsEndWithinTheTimeTheGameGivesThem) {
    // The hint and the penalty are cut off when their time is up; they look
    // best when they have faded out by then.
    struct Case { const char* file; const char* start; const char* timeGlobal; };
    // The third member names the Lua global that holds the time allowed, since it is called
    // lifetime in one script and gExpireTime in the other two.
    for (const Case& c : {Case{"ParticleEffectsLibrary/hint.lua", "gActive = true;", "lifetime"},
                          Case{"ParticleEffectsLibrary/penalityfx.lua", "isDrawing = true;", "gExpireTime"},
                          Case{"ParticleEffectsLibrary/timelesspenalityfx.lua", "isDrawing = true;", "gExpireTime"}}) {
        TLuaParticleSystem system;
        ASSERT_TRUE(system.Load(c.file));
        const auto allowed = static_cast<unsigned>(system.GetScript()->GetGlobalNumber(c.timeGlobal));
        system.GetScript()->DoLuaString(c.start, -1, 0);
        // Steps of 20 run until the allowed time is reached, so a limit that is no multiple of 20
        // is overrun by less than one step: 1010 would give 51 updates, 1020 in all.
        for (unsigned t = 0; t < allowed; t += 20) system.Update(20);
        EXPECT_TRUE(system.IsDone()) << c.file;
    }
}
