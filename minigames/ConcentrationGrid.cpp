/*
 * Converts between cell numbers, counted row by row, and screen positions.
 */
#include "minigames/ConcentrationGrid.h"

TVec2 ConcentrationGrid::Centre(int cell) const {
    return TVec2(static_cast<float>(kFirstCentreX + width_ * (cell % kColumns)),
                 static_cast<float>(kFirstCentreY + height_ * (cell / kColumns)));
}

int ConcentrationGrid::CellAt(const TPoint& point) const {
    if (width_ <= 0 || height_ <= 0) return -1;
    // Tested before dividing, since integer division rounds toward zero: at width 80, x 189 would
    // give -1 / 80 = 0, the first column.
    if (point.x < kFirstCentreX - width_ / 2 || point.y < kFirstCentreY - height_ / 2) return -1;
    const int column = (point.x + width_ / 2 - kFirstCentreX) / width_;
    const int row = (point.y + height_ / 2 - kFirstCentreY) / height_;
    if (column >= kColumns || row >= kColumns) return -1;
    return column + kColumns * row;
}
