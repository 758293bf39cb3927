#pragma once
// Where the object list sets its names: up to ten names on two rows, the
// first five on the upper row. With six or more the upper row takes its x
// positions from the lower row's chain, so that the columns line up, and the
// gap between names is widened (never narrowed) to spread them over the
// strip. Names are sorted by length first, shortest first, keeping the order
// of names of equal length.
#include "framework/core/Str.h"

#include <cstdint>
#include <vector>

struct NameRowsGeometry {
    int left = 140;            // x of the first name of each row
    int rowY = 560;            // y of the upper row
    int rowGap = 20;           // the lower row lies this much lower
    int availableWidth = 680;  // x up to which the names are spread
};

struct NamePlace {
    int x = 0;
    int y = 0;
};

// Places names of the given widths; `gap` is the gap to start from and
// receives the widened gap.
std::vector<NamePlace> LayOutNameRows(const std::vector<int>& widths, uint16_t& gap,
                                      const NameRowsGeometry& geometry = NameRowsGeometry());

// Stable sort by text length, shortest first.
void SortNamesByLength(std::vector<str>& names);
