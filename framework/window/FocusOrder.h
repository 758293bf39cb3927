#pragma once
// The order a keyboard focus ring walks a dialog's controls in, from their
// screen rectangles alone, so that any layout gets a natural order without
// the screen script listing one.
#include "framework/core/Geometry.h"

#include <vector>

enum class EFocusDirection { kLeft, kRight, kUp, kDown };

// Indices into `rects` in reading order: rows from the top (a control whose
// centre lies within the height of a row's first control belongs to that
// row), each row from the left.
std::vector<int> FocusReadingOrder(const std::vector<TRect>& rects);

// The index of the control nearest to rects[from] in the direction: its
// centre must lie beyond from's centre that way; the distance between the
// centres along the direction and the gap across it (0 where the two
// overlap across) add up, the smallest sum wins. -1 when none lies that
// way.
int FocusNeighbour(const std::vector<TRect>& rects, int from, EFocusDirection direction);
