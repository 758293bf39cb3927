/*
 * Maps cells to card centres and screen points back to cells on a grid of five by five, numbered
 * row by row from the top left, with -1 for a point on no card.
 */
#include "minigames/ConcentrationGrid.h"

#include <gtest/gtest.h>

// The shipped cards are 85 x 80: the grid spans x 187.5-612.5, y 70-470.
TEST(ConcentrationGridTest, CardCentres) {
    const ConcentrationGrid grid(85, 80);
    // Cell 12 is row 2, column 2: 187.5 + 2.5 * 85 = 400 and 70 + 2.5 * 80 = 270.
    const struct {
        int cell;
        float x, y;
    } cases[] = {{0, 230, 110}, {4, 570, 110}, {5, 230, 190}, {12, 400, 270}, {24, 570, 430}};
    for (const auto& c : cases) {
        EXPECT_EQ(grid.Centre(c.cell), TVec2(c.x, c.y)) << "cell " << c.cell;
    }
}

TEST(ConcentrationGridTest, CellUnderAPoint) {
    const ConcentrationGrid grid(85, 80);
    // The left edge at 187.5 falls between pixels 187 and 188. The top, 70, is inside; the bottom,
    // 470, is already outside.
    const struct {
        int x, y, cell;
    } cases[] = {
        {230, 110, 0}, {188, 70, 0},  {187, 110, -1}, {230, 69, -1}, {272, 149, 0},
        {273, 150, 6}, {612, 469, 24}, {613, 300, -1}, {400, 470, -1}, {0, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid.CellAt(TPoint(c.x, c.y)), c.cell) << c.x << ", " << c.y;
    }
}

TEST(ConcentrationGridTest, CardsWithoutAPictureAreNeverHit) {
    EXPECT_EQ(ConcentrationGrid(0, 0).CellAt(TPoint(230, 110)), -1);
}
