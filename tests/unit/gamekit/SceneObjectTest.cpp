/*
 * Checks the life of a scene object: its found animation, its glow, hit testing against the
 * picture's pixels, deferred loading and reset. A helper builds an object with a picture at a
 * given position, and the tests then advance the animations by explicit milliseconds. The alpha
 * threshold for hits is static, shared by all objects, so a test that changes it has to put it
 * back.
 */
#include "gamekit/SceneObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// A 40 x 20 opaque block, and a 60 x 60 frame whose centre is nearly clear.
SceneObject placed(const char* picture, float x, float y) {
    SceneObject object;
    object.Load(picture);
    object.SetPosition(x, y);
    return object;
}
}  // namespace

TEST(SceneObjectTest, FoundAnimationPulsesTwiceThenTheObjectIsGone) {
    SceneObject object = placed("Pictures/block", 100, 100);
    object.MarkFound();
    std::vector<float> scales;
    // A pulse takes 500 ms and would peak at 1.5 after 250 ms, so steps of 100 see 1.2, 1.4, 1.4,
    // 1.2 and 1.0. Ten ticks cover two pulses. A scale of 1.0 is not yet the end: the eleventh
    // tick returns true and makes the object gone.
    for (int tick = 0; tick < 10; ++tick) {
        ASSERT_FALSE(object.TickFound(100)) << "tick " << tick + 1;
        scales.push_back(object.GetScale());
    }
    const std::vector<float> expected = {1.2f, 1.4f, 1.4f, 1.2f, 1.0f, 1.2f, 1.4f, 1.4f, 1.2f, 1.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-5) << "tick " << i + 1;
    EXPECT_TRUE(object.IsAnimating());
    EXPECT_TRUE(object.TickFound(100));
    EXPECT_TRUE(object.IsGone());
}

TEST(SceneObjectTest, GlowBeatsOncePerSecondAndStopsAfterTwoSeconds) {
    const struct {
        int time;
        float scale;
    } beats[] = {{0, 1.3f}, {250, 1.15f}, {500, 1.0f}, {750, 1.15f}, {1000, 1.3f}, {1500, 1.0f}};
    for (const auto& beat : beats) EXPECT_NEAR(SceneObject::GlowScale(beat.time), beat.scale, 1e-5) << beat.time;

    SceneObject object;
    object.StartGlow();
    object.TickGlow(1000);
    object.TickGlow(1000);
    EXPECT_TRUE(object.IsGlowing()) << "2000 ms is not yet past the glow";
    // The glow ends only when its time exceeds 2000 ms, so this one millisecond decides.
    object.TickGlow(1);
    EXPECT_FALSE(object.IsGlowing());
}

TEST(SceneObjectTest, HitsNeedAnOpaqueEnoughPixelOfAShownObject) {
    SceneObject::SetAlphaThreshold(150);
    SceneObject frame = placed("Pictures/frame", 200, 200);
    // The 60 x 60 frame centred on (200, 200) starts at 170, so this point lies 3 pixels inside
    // its corner.
    EXPECT_TRUE(frame.HitTest(TPoint(173, 173))) << "the opaque border";
    EXPECT_FALSE(frame.HitTest(TPoint(200, 200))) << "the faint centre";
    // The same centre pixel now counts as a hit, since its alpha is enough for 40 but not for 150.
    // The threshold is set back below, before the other objects are tested.
    SceneObject::SetAlphaThreshold(40);
    EXPECT_TRUE(frame.HitTest(TPoint(200, 200)));
    SceneObject::SetAlphaThreshold(150);

    SceneObject found = placed("Pictures/block", 100, 100);
    EXPECT_TRUE(found.HitTest(TPoint(100, 100)));
    found.MarkFound();
    // The object stops taking hits as soon as it is marked found, before its animation has run a
    // single tick.
    EXPECT_FALSE(found.HitTest(TPoint(100, 100)));
    SceneObject gone = placed("Pictures/block", 100, 100);
    gone.SetState(SceneObject::kGone);
    EXPECT_FALSE(gone.HitTest(TPoint(100, 100)));
}

TEST(SceneObjectTest, DeferredPictureLoadsOnceAndCopiesShareIt) {
    SceneObject object;
    object.SetDeferredFile("Pictures/block");
    // Setting the file loads nothing yet. LoadDeferred returns true for the call that loads the
    // picture and false once that is done.
    EXPECT_FALSE(object.GetSprite());
    EXPECT_TRUE(object.LoadDeferred());
    EXPECT_FALSE(object.LoadDeferred());
    const SceneObject copy = object;
    EXPECT_EQ(copy.GetSprite(), object.GetSprite());
}

TEST(SceneObjectTest, ResetKeepsThePictureAndPointsButNotTheFind) {
    SceneObject object = placed("Pictures/block", 100, 100);
    object.SetPoints(45);
    object.SetListed(true);
    object.MarkFound();
    object.TickFound(100);
    object.StartGlow();
    object.Reset();
    EXPECT_FALSE(object.IsFound());
    EXPECT_EQ(object.GetState(), SceneObject::kShown);
    EXPECT_FALSE(object.IsListed());
    EXPECT_FALSE(object.IsGlowing());
    EXPECT_EQ(object.GetScale(), 1.0f);
    EXPECT_EQ(object.GetPoints(), 45);
    // This hit needs the picture, the position and the shown state together, so it proves that
    // Reset kept the first two and restored the third.
    EXPECT_TRUE(object.HitTest(TPoint(100, 100)));
}
