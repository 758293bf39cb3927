/*
 * Checks the geometry of a card folding towards its left edge: the size of its square surface, the
 * four corners and their texture coordinates. Corners run from top left clockwise to bottom left,
 * and the left two stay put.
 */
#include "minigames/ConcentrationFold.h"

#include <gtest/gtest.h>

TEST(ConcentrationFoldTest, SurfaceSideIsThePowerOfTwoOfTheLongerSide) {
    // A side that is already a power of two is kept (128), one more doubles it (129 gives 256),
    // and the result is at least 2 even for an empty picture.
    const struct {
        int w, h, side;
    } cases[] = {{85, 80, 128}, {1, 1, 2}, {0, 0, 2}, {128, 64, 128}, {129, 10, 256}, {10, 129, 256}};
    for (const auto& c : cases) {
        EXPECT_EQ(ConcentrationFold::SurfaceSide(c.w, c.h), c.side) << c.w << " x " << c.h;
    }
}

// An 85 x 80 card centred at (230, 110): left 187.5, top 70, bottom 150.
TEST(ConcentrationFoldTest, RightEdgeSwingsInAndShortens) {
    // The right edge lies at 187.5 + 85 * (1 - amount) and each of its ends moves in by 17 *
    // amount: half folded gives 230 and 8.5.
    const struct {
        float amount;
        float right, inset;
    } cases[] = {{0, 272.5f, 0}, {0.5f, 230, 8.5f}, {1, 187.5f, 17}};
    for (const auto& c : cases) {
        const auto quad = ConcentrationFold::Quad(TVec2(230, 110), 85, 80, c.amount);
        EXPECT_EQ(quad[0].pos, TVec2(187.5f, 70)) << "amount " << c.amount;
        EXPECT_EQ(quad[1].pos, TVec2(c.right, 70 + c.inset));
        EXPECT_EQ(quad[2].pos, TVec2(c.right, 150 - c.inset));
        EXPECT_EQ(quad[3].pos, TVec2(187.5f, 150));
    }
}

TEST(ConcentrationFoldTest, TextureCoordinatesCoverThePictureInItsSurface) {
    const auto quad = ConcentrationFold::Quad(TVec2(230, 110), 85, 80, 0.3f);
    // The picture fills only 85 of 128 and 80 of 128 texels, and folding does not change that
    // share.
    const float u = 85 / 128.0f, v = 80 / 128.0f;
    EXPECT_EQ(quad[0].uv, TVec2(0, 0));
    EXPECT_EQ(quad[1].uv, TVec2(u, 0));
    EXPECT_EQ(quad[2].uv, TVec2(u, v));
    EXPECT_EQ(quad[3].uv, TVec2(0, v));
    for (const TTransformedLitVert& corner : quad) {
        EXPECT_FLOAT_EQ(corner.z, 0.1f);
        EXPECT_EQ(corner.color, TColor(1, 1, 1, 1));
    }
}
