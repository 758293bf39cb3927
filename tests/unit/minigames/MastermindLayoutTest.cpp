/*
 * Ties the drawn Mastermind board to the mouse: clicks are turned into a row and column, and hole
 * centres are turned back into clicks. Rows run from 0 at the top to 9 at the bottom, columns from
 * 0 to 4, and a column of -1 means the click lies left of the board.
 */
#include "minigames/MastermindLayout.h"

#include <gtest/gtest.h>

using namespace mastermind_layout;

TEST(MastermindLayout, ClicksReachTheirHoles) {
    const struct {
        TPoint point;
        int row;
        int column;
    } cases[] = {
        {TPoint(250, 496), 9, 0},  // centre of the first hole of the bottom row
        {TPoint(200, 500), 9, 0},  // left of the first column, truncated toward zero
        {TPoint(152, 500), 9, 0},
        {TPoint(151, 500), 9, -1},
        {TPoint(566, 144), 1, 4},
        {TPoint(609, 144), 1, 4},
        {TPoint(230, 80), 0, 0},
        {TPoint(229, 79), 0, 0},  // truncation, not flooring
    };
    for (const auto& c : cases) {
        const Hole hole = HoleAt(c.point);
        EXPECT_EQ(hole.row, c.row) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hole.column, c.column) << c.point.x << "," << c.point.y;
    }
    // Each hole's centre, cut to whole pixels, must lead back to that hole, so a change of spacing
    // in HolePosition needs the same change in HoleAt.
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 5; ++c) {
            const TVec2 centre = HolePosition(r, c);
            const Hole hole = HoleAt(TPoint(static_cast<int>(centre.x), static_cast<int>(centre.y)));
            EXPECT_EQ(hole.row, r);
            EXPECT_EQ(hole.column, c);
        }
    }
    EXPECT_GT(PalettePosition(0).x, kPaletteLeft);
}
