#pragma once
// The pad an arrow key (or the d-pad) presses: the one lying furthest that
// way from the middle of the board, so that the board's own layout says
// which is which (up the top pad, left the left one).
#include "framework/core/Geometry.h"

#include <vector>

// `centres` the pads' centres, `direction` a screen direction (y down);
// -1 when there are no pads.
int SimonPadToward(const std::vector<TVec2>& centres, const TVec2& direction);
