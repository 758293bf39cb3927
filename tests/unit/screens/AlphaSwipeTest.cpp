/*
 * Checks the arithmetic of a swipe between two pictures without drawing anything. A progress p
 * from 0 to 1 gives the strips of the leaving picture and the fades of both captions, and a strip
 * is then turned into four vertices. The functions are called statically with all they need, so
 * the tests share no state and can run in any order.
 */
#include "screens/AlphaSwipe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Compares the strips in order. The count is asserted first because the loop indexes both lists;
// positions get a small tolerance for float subtraction, while the alphas must match exactly.
void expectStrips(float p, const std::vector<AlphaSwipe::Strip>& want) {
    SCOPED_TRACE("p = " + std::to_string(p));
    const std::vector<AlphaSwipe::Strip> got = AlphaSwipe::LeavingStrips(p);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x0, want[i].x0, 1e-6);
        EXPECT_NEAR(got[i].x1, want[i].x1, 1e-6);
        EXPECT_EQ(got[i].a0, want[i].a0);
        EXPECT_EQ(got[i].a1, want[i].a1);
    }
}
}  // namespace

TEST(AlphaSwipe, LeavingPictureIsWholeThenWipedWithASoftEdge) {
    expectStrips(0, {});
    expectStrips(0.1f, {});
    // The soft edge is 0.1 wide and ends at p: alpha rises from 0 at 0.4 to 1 at 0.5, and a full
    // strip covers the rest.
    expectStrips(0.5f, {{0.4f, 0.5f, 0, 1}, {0.5f, 1, 1, 1}});
    // At the end the full strip has no width left but is still listed.
    expectStrips(1, {{0.9f, 1, 0, 1}, {1, 1, 1, 1}});
}

TEST(AlphaSwipe, StripCornersCoverTheScreenAndThePictureInItsSurface) {
    TTransformedLitVert corners[4];
    // Corners run clockwise from the top left. The strip's 0.4 becomes x = 320 on an 800 wide
    // screen, and u = 320 / 1024 = 0.3125, since the picture fills only part of its surface.
    AlphaSwipe::StripCorners({0.4f, 0.5f, 0, 1}, 800, 600, 1024, 1024, corners);
    const struct {
        float x, y, alpha, u, v;
    } want[4] = {
        {320, 0, 0, 0.4f * 800 / 1024, 0},
        {400, 0, 1, 0.5f * 800 / 1024, 0},
        {400, 600, 1, 0.5f * 800 / 1024, 600.0f / 1024},
        {320, 600, 0, 0.4f * 800 / 1024, 600.0f / 1024},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("corner " + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(corners[i].pos.x, want[i].x);
        EXPECT_FLOAT_EQ(corners[i].pos.y, want[i].y);
        EXPECT_FLOAT_EQ(corners[i].z, 0.1f);
        EXPECT_FLOAT_EQ(corners[i].w, 0.5f);
        EXPECT_EQ(corners[i].color, TColor(1, 1, 1, want[i].alpha));
        EXPECT_EQ(corners[i].specular, TColor(1, 1, 1, 1));
        EXPECT_FLOAT_EQ(corners[i].uv.x, want[i].u);
        EXPECT_FLOAT_EQ(corners[i].uv.y, want[i].v);
    }

    // A missing picture has no surface: coordinates stay 0 rather than dividing by it.
    AlphaSwipe::StripCorners({0.5f, 1, 1, 1}, 0, 0, 0, 0, corners);
    EXPECT_EQ(corners[2].uv, TVec2(0, 0));
}

TEST(AlphaSwipe, TheTwoCaptionsAreNeverSeenAtOnce) {
    const struct {
        // The old caption fades over the first half as 1 - 2p and the new one over the second as
        // 2p - 1, so both are 0 at p = 0.5.
        float p, leaving, arriving;
    } cases[] = {{0, 1, 0}, {0.25f, 0.5f, 0}, {0.5f, 0, 0}, {0.75f, 0, 0.5f}, {1, 0, 1}};
    for (const auto& c : cases) {
        const AlphaSwipe::CaptionFade fade = AlphaSwipe::CaptionFadeAt(c.p);
        EXPECT_FLOAT_EQ(fade.leaving, c.leaving) << c.p;
        EXPECT_FLOAT_EQ(fade.arriving, c.arriving) << c.p;
        EXPECT_TRUE(fade.leaving == 0 || fade.arriving == 0) << "the new caption shows only once the old one is gone";
    }
}
