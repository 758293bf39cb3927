#pragma once
// Where the 5 x 5 cards of the Concentration board lie: card centres from
// (230, 110), one card picture apart, and the cell under a click.
#include "framework/core/Geometry.h"

class ConcentrationGrid {
public:
    static constexpr int kColumns = 5;
    static constexpr int kCells = kColumns * kColumns;
    static constexpr int kFirstCentreX = 230;
    static constexpr int kFirstCentreY = 110;

    // The cards' size: the size of a cell picture.
    ConcentrationGrid(int cellWidth, int cellHeight) : width_(cellWidth), height_(cellHeight) {}

    TVec2 Centre(int cell) const;
    // The cell whose card covers the point, or -1.
    int CellAt(const TPoint& point) const;

private:
    int width_;
    int height_;
};
