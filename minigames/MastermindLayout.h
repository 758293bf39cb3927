#pragma once
// Where things are on Mastermind's board, and which hole a click reaches.
#include "framework/core/Geometry.h"

namespace mastermind_layout {
// Clicks right of this are on the palette.
constexpr int kPaletteLeft = 610;

// Centre of the hole of row `row` (0 at the top, 9 at the bottom), column
// `column` (0 to 4).
TVec2 HolePosition(int row, int column);
// Centre of palette colour `colour` (its slot, glow and peg).
TVec2 PalettePosition(int colour);

struct Hole {
    int row;
    int column;
};
// The row and column of a board click, truncated toward zero, so the few
// pixels left of the first column still reach it. Values outside the
// board are returned as they are; the caller checks them.
Hole HoleAt(const TPoint& point);
}  // namespace mastermind_layout
