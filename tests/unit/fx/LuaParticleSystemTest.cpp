/*
 * Checks particle effects that are steered by Lua text, the way the game drives them. Load runs an
 * effect script, later texts set globals or parameters in the same script state, and Update makes
 * those changes take effect, emits particles and moves them. Most tests therefore follow the order
 * load, run text, update, and then count particles or ask IsDone. The scripts come from the
 * folders set by EffectTest.
 */
#include "EffectFixture.h"

#include "framework/fx/LuaParticleSystem.h"

#include <climits>
#include <string>

using LuaParticleSystemTest = EffectTest;

namespace {
// Fails the test if the text does not run. The assertion leaves only this helper, so the rest of
// the test still executes.
void run(TLuaParticleSystem& system, const char* text) { ASSERT_TRUE(system.GetScript()->DoLuaString(text, -1, 0)); }
}  // namespace

TEST_F(LuaParticleSystemTest, ControlGlobalStartsStopsAndActsAgainWhenSetAgain) {
    TLuaParticleSystem system;
    ASSERT_TRUE(system.Load("ParticleEffectsLibrary/steered.lua"));
    run(system, "go = true;");
    system.Update(16);
    EXPECT_EQ(system.CountParticles(), 50u);
    run(system, "go = false;");
    system.Update(16);
    // Setting the global to false removes the live particles at once, unlike SetDone, which lets
    // them finish.
    EXPECT_EQ(system.CountParticles(), 0u);
    run(system, "go = true;");
    system.Update(16);
    // The global is already true, so it is the assignment that counts and not a change of value.
    // The old burst is replaced, which leaves 50 particles and not 100.
    run(system, "go = true;");
    system.Update(16);
    EXPECT_EQ(system.CountParticles(), 50u) << "a second true starts the burst afresh";
}

TEST_F(LuaParticleSystemTest, PositionRangeAndEmitterVelocitySteerTheParticles) {
    TLuaParticleSystem system;
    ASSERT_TRUE(system.Load("ParticleEffectsLibrary/steered.lua"));
    // Parameters can be set before the effect is switched on. The first layer's particles must
    // then all lie within this range.
    run(system, "pPosition:Init( fRange(Vec2(-20,-10),Vec2(20,10)));");
    run(system, "pVelocity:Init( Vec2(200.000000, -100.000000 ) );");
    run(system, "go = true; fly = true;");
    system.Update(500);
    ASSERT_EQ(system.GetLayers().size(), 2u);
    const auto& still = system.GetLayers()[0].Particles();
    ASSERT_EQ(still.size(), 50u);
    for (const Particle& p : still) {
        EXPECT_TRUE(p.position.x >= -20 && p.position.x <= 20 && p.position.y >= -10 && p.position.y <= 10)
            << p.position.x << ", " << p.position.y;
    }
    const auto& flying = system.GetLayers()[1].Particles();
    ASSERT_FALSE(flying.empty());
    // After 500 ms at 200 and -100 per second the emitter has moved by 200 * 0.5 = 100 and -100 *
    // 0.5 = -50, and the last particle must be close to that point.
    EXPECT_NEAR(flying.back().position.x, 100, 8);
    EXPECT_NEAR(flying.back().position.y, -50, 4);
}

TEST_F(LuaParticleSystemTest, SetDoneEndsEmissionAndLetsParticlesFinish) {
    TLuaParticleSystem system;
    ASSERT_TRUE(system.Load("ParticleEffectsLibrary/hint.lua"));
    run(system, "gActive = true;");
    system.Update(500);
    const std::size_t live = system.CountParticles();
    ASSERT_GT(live, 0u);
    system.SetDone();
    // A step this short leaves particles alive, so the system is not done yet although it emits
    // nothing more.
    system.Update(16);
    EXPECT_GT(system.CountParticles(), 0u) << "live particles are not cut off";
    EXPECT_FALSE(system.IsDone());
    // Long enough for the remaining particles to run out, and only then does IsDone turn true.
    system.Update(2000);
    EXPECT_TRUE(system.IsDone());
    // SetDone does not end the system for good: setting the global to false and then to true
    // starts it again.
    run(system, "gActive = false;");
    run(system, "gActive = true;");
    system.Update(100);
    EXPECT_GT(system.CountParticles(), 0u) << "switched on again after SetDone";
}

TEST_F(LuaParticleSystemTest, ZeroAndHugeTimeSteps) {
    TLuaParticleSystem system;
    ASSERT_TRUE(system.Load("ParticleEffectsLibrary/win.lua"));
    run(system, "globalDraw  = true;");
    // A step of zero must be accepted, and drawing right after it too.
    system.Update(0);
    system.Draw(TVec3(430, 300, 0));
    // The largest step, about 49 days in milliseconds, must still return and leave the effect
    // finished.
    system.Update(UINT_MAX);
    system.Draw(TVec3(430, 300, 0));
    EXPECT_TRUE(system.IsDone());
}

TEST_F(LuaParticleSystemTest, NewScriptThrowsTheStateAwayAndLoadStartsAfresh) {
    TLuaParticleSystem system;
    ASSERT_TRUE(system.Load("ParticleEffectsLibrary/timelesspenalityfx.lua"));
    run(system, "isDrawing = true; leftover = 5;");
    system.Update(100);
    ASSERT_GT(system.CountParticles(), 0u);
    system.NewScript();
    EXPECT_EQ(system.CountParticles(), 0u);
    // A global that is not set reads as 0, so the 5 stored above is gone with the old state.
    EXPECT_EQ(system.GetScript()->GetGlobalNumber("leftover"), 0);
    // The fresh state must know the parameters and range functions even before another effect is
    // loaded.
    run(system, "pPosition:Init( fRange(Vec2(1,1),Vec2(2,2)));");   // still a working state
    ASSERT_TRUE(system.Load("ParticleEffectsLibrary/timelesspenalityfx.lua"));
    run(system, "isDrawing = true;");
    system.Update(100);
    EXPECT_GT(system.CountParticles(), 0u);
}

TEST_F(LuaParticleSystemTest, UnloadedSystemAcceptsTheGameTexts) {
    TLuaParticleSystem system;
    // No effect was loaded, yet these texts must run without an error, and the system counts as
    // done because there is nothing to play.
    run(system, "display = true;");
    run(system, "pRadius:Init( fRange( 60, 60 ) );");
    system.Update(16);
    system.Draw(TVec3(0, 0, 0));
    EXPECT_TRUE(system.IsDone());
}

TEST_F(LuaParticleSystemTest, BrokenScriptsAreReportedWithTheFileName) {
    struct Case { const char* file; bool loads; std::vector<const char*> words; };
    // The first two load in spite of their faults and only report them. The other three are
    // refused.
    const Case cases[] = {
        {"ParticleEffectsLibrary/unknownfield.lua", true, {"unknownfield.lua", "sped"}},
        {"ParticleEffectsLibrary/wrongkind.lua", true, {"wrongkind.lua", "speed", "blend"}},
        {"ParticleEffectsLibrary/noeffect.lua", false, {"noeffect.lua", "Effect"}},
        {"ParticleEffectsLibrary/failing.lua", false, {"failing.lua", "broken"}},
        {"ParticleEffectsLibrary/absent.lua", false, {"absent.lua"}},
    };
    for (const Case& c : cases) {
        TLuaParticleSystem system;
        testing::internal::CaptureStderr();
        EXPECT_EQ(system.Load(c.file), c.loads) << c.file;
        // Texts must run even after a failed load. The capture is still open, so faults reported
        // only while setting or updating are found as well.
        run(system, "go = true;");
        system.Update(16);
        const std::string messages = testing::internal::GetCapturedStderr();
        for (const char* word : c.words) EXPECT_NE(messages.find(word), std::string::npos) << c.file << ": " << messages;
    }
}

TEST_F(LuaParticleSystemTest, BadParameterValueIsReportedOnce) {
    TLuaParticleSystem system;
    ASSERT_TRUE(system.Load("ParticleEffectsLibrary/steered.lua"));
    testing::internal::CaptureStderr();
    // A string is no valid position. It stays in place during all five updates, but must be
    // reported only for the first time.
    run(system, "pPosition:Init( 'here' );");
    run(system, "go = true;");
    for (int i = 0; i < 5; ++i) system.Update(16);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("steered.lua"), std::string::npos) << messages;
    // The first newline is also the last character, so there is exactly one line.
    EXPECT_EQ(messages.find('\n'), messages.size() - 1) << "one line: " << messages;
    EXPECT_EQ(system.CountParticles(), 50u) << "the last good value is kept";
}
