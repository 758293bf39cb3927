// A pad's light cycle: lit for as long as its tone, half a second dark, then
// done; the glow of the lit overlay and the turning rings.
#include "minigames/SimonPad.h"

#include "tests/unit/support/ScratchDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {
// A silent mono 8-bit WAVE file of the given length at 8000 samples a second.
std::string silentWave(float seconds) {
    const uint32_t rate = 8000;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string bytes;
    const auto u32 = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&bytes](uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xff));
        bytes.push_back(static_cast<char>(v >> 8));
    };
    bytes += "RIFF";
    u32(36 + samples);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes per second
    u16(1);     // block size
    u16(8);     // bits per sample
    bytes += "data";
    u32(samples);
    bytes.append(samples, static_cast<char>(0x80));
    return bytes;
}

class SimonPadTest : public ScratchDataFolder {
protected:
    // Each tone in a file of its own: a sound's length is read once per file.
    SimonPad LoadPad(float toneSeconds) {
        const std::string file = "tone" + std::to_string(static_cast<int>(toneSeconds * 1000)) + ".wav";
        Write(file, silentWave(toneSeconds));
        SimonPad pad;
        pad.Load("normal", "active", "cw", "acw", file, 404, 116, 404, 116);
        return pad;
    }
};

// The milliseconds from Light until the pad reports its cycle done, and
// until it went dark, in ticks of `step`.
struct Cycle {
    int dark = -1;
    int done = -1;
};

Cycle runCycle(SimonPad& pad, int step) {
    Cycle cycle;
    pad.Light();
    for (int t = step; t <= 5000; t += step) {
        const bool done = pad.Tick(step);
        if (cycle.dark < 0 && pad.GetState() == PadState::Gap) cycle.dark = t;
        if (done) {
            cycle.done = t;
            break;
        }
    }
    return cycle;
}
}  // namespace

TEST_F(SimonPadTest, APadStaysLitForItsToneThenRestsHalfASecond) {
    // Each phase ends on the first tick that reaches its length; the rest of
    // that tick is not carried into the next phase.
    const struct {
        float tone;
        int step;
        int lit, dark;  // each to within one step
    } cases[] = {
        {0.8f, 10, 800, 500},
        {0.8f, 100, 800, 500},
        {0.55f, 16, 550, 500},
        {0.25f, 1000, 1000, 1000},  // a long frame ends each phase on its own tick
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tone << " s in steps of " << c.step << " ms");
        SimonPad pad = LoadPad(c.tone);
        EXPECT_NEAR(pad.GetSoundLength(), c.tone, 0.001);
        const Cycle cycle = runCycle(pad, c.step);
        EXPECT_GE(cycle.dark, c.lit);
        EXPECT_LE(cycle.dark, c.lit + c.step);
        EXPECT_GE(cycle.done - cycle.dark, c.dark);
        EXPECT_LE(cycle.done - cycle.dark, c.dark + c.step);
        EXPECT_EQ(pad.GetState(), PadState::Idle);
        EXPECT_FALSE(pad.Tick(c.step)) << "an idle pad reports nothing";
    }
}

TEST_F(SimonPadTest, LightingAgainStartsTheToneOver) {
    SimonPad pad = LoadPad(0.5f);
    pad.Light();
    pad.Tick(400);
    pad.Light();
    pad.Tick(400);
    EXPECT_EQ(pad.GetState(), PadState::Lit);
    EXPECT_FLOAT_EQ(pad.GetTimer(), 0.4f);
}

TEST(SimonPadLightTest, TheGlowRisesOverHalfTheToneAndFallsOverTheOtherHalf) {
    const struct {
        float timer, tone, opacity;
    } cases[] = {
        {0, 0.8f, 0}, {0.2f, 0.8f, 0.5f}, {0.4f, 0.8f, 1}, {0.6f, 0.8f, 0.5f}, {0.8f, 0.8f, 0},
        {0, 0, 0},  // a pad without a tone never glows
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(SimonPad::LightOpacity(c.timer, c.tone), c.opacity, 1e-5) << c.timer << " of " << c.tone;
    }
}

TEST(SimonPadRingsTest, TheRingsTurnOppositeWaysAtTheirOwnSpeeds) {
    SimonPad pad;
    pad.Update(1000);
    pad.Update(1000);
    EXPECT_NEAR(pad.GetClockwiseAngle(), 1.8f, 1e-5);
    EXPECT_NEAR(pad.GetAnticlockwiseAngle(), -1.0f, 1e-5);
}
