/*
 * Converts between board cells and screen points. Holes are 79 by 44 pixels apart, so a click at
 * (400, 300) gives row 5, column 2.
 */
#include "minigames/MastermindLayout.h"

namespace mastermind_layout {
namespace {
constexpr int kBoardLeft = 230;
constexpr int kBoardTop = 80;
constexpr int kColumnWidth = 79;
constexpr int kRowHeight = 44;
}  // namespace

TVec2 HolePosition(int row, int column) { return TVec2(250.0f + 79 * column, 100.0f + 44 * row); }

TVec2 PalettePosition(int colour) { return TVec2(655, 215.0f + 50 * colour); }

Hole HoleAt(const TPoint& point) {
    return {(point.y - kBoardTop) / kRowHeight, (point.x - kBoardLeft) / kColumnWidth};
}
}  // namespace mastermind_layout
