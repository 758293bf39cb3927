#pragma once
// The keyboard focus ring's look: a soft brass-gold glow hugging a rounded
// shape, bright at its edge and fading outwards. Boards that show their own
// cursor (a puzzle's hole, card or pad) draw it with the same call.
#include "framework/core/Geometry.h"

// Around `rect` with corners of `radius` (half the shorter side: a pill or
// a circle); the glow starts just outside the rectangle.
void DrawFocusGlow(const TRect& rect, int radius);
// The radius that makes the ring a circle or a pill around the rectangle.
int RoundRadius(const TRect& rect);
