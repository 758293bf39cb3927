/*
 * Checks how a colour is blended over a particle's life and how a layer emits over time. The layer
 * tests fill in a settings object, build and start a layer from it, advance it by a number of
 * seconds and then look at the particles still alive.
 */
#include "framework/fx/ParticleDrawer.h"
#include "framework/fx/ParticleLayer.h"

#include <gtest/gtest.h>

TEST(ColorAlongLife, InterpolatesEvenlySpacedKeys) {
    // The three keys sit at fractions 0, 0.5 and 1. Fraction 0.25 is halfway between the first
    // two, which gives red 0.5, green 0.5 and alpha 0.75. Fractions below 0 or above 1 give the
    // first or last key.
    const std::vector<TColor> keys = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0}};
    struct Case { float fraction; TColor expected; };
    const Case cases[] = {
        {0, {1, 0, 0, 1}},     {0.25f, {0.5f, 0.5f, 0, 0.75f}}, {0.5f, {0, 1, 0, 0.5f}},
        {1, {0, 0, 1, 0}},     {1.5f, {0, 0, 1, 0}},             {-1, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const TColor got = ColorAlongLife(keys, c.fraction);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5) << c.fraction;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5) << c.fraction;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5) << c.fraction;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5) << c.fraction;
    }
}

TEST(ParticleLayer, EmitterMovesForItsTravelTimeThenStays) {
    EffectLayerSettings settings;
    settings.rate = NumberSpread(50);
    settings.velocity = VecSpread(TVec2(100, -50));
    settings.travel = NumberSpread(1);
    settings.speed = NumberSpread(0);
    settings.life = NumberSpread(10);
    ParticleLayer layer(settings, 1);
    layer.Start();
    // The emitter travels for 1 s and then rests at (100, -50) for the second one. With speed 0 a
    // particle stays where it was born, so the last one marks the resting place. A life of 10 s
    // outlasts the run, so 50 per second for 2 s leaves about 100.
    layer.Advance(2);
    ASSERT_FALSE(layer.Particles().empty());
    const Particle& last = layer.Particles().back();
    EXPECT_NEAR(last.position.x, 100, 0.5);
    EXPECT_NEAR(last.position.y, -50, 0.5);
    EXPECT_NEAR(layer.Particles().size(), 100, 2);
}

TEST(ParticleLayer, BurstOnlyLayerEndsWhenItsParticlesDie) {
    EffectLayerSettings settings;
    settings.burst = NumberSpread(10);
    settings.life = NumberSpread(0.5f);
    ParticleLayer layer(settings, 1);
    layer.Start();
    layer.Advance(0.1f);
    EXPECT_EQ(layer.Particles().size(), 10u);
    EXPECT_FALSE(layer.IsEmitting());
    // The total of 0.6 s is past the life of 0.5 s, so no particle is left to keep the layer
    // running.
    layer.Advance(0.5f);
    EXPECT_FALSE(layer.IsRunning());
}

TEST(ParticleLayer, BurstsRepeatEveryIntervalWhileTheDurationLasts) {
    EffectLayerSettings settings;
    settings.burst = NumberSpread(4);
    settings.interval = NumberSpread(0.5f);
    settings.duration = NumberSpread(1.2f);
    settings.life = NumberSpread(10);
    settings.max = NumberSpread(1000);
    ParticleLayer layer(settings, 1);
    layer.Start();
    // The next burst would come at 1.5 s, after the duration of 1.2 s. No particle dies within 3
    // s, so the count is the sum of three bursts of 4.
    layer.Advance(3);
    EXPECT_EQ(layer.Particles().size(), 12u) << "bursts at 0, 0.5 and 1.0 s";
}
