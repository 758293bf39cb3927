/*
 * Draws a glow as ten nested outlines around a rectangle, from the outermost inwards. Each outline
 * is filled row by row, with the row's ends worked out from the corner circle. A ring's inner edge
 * is the next ring's outer edge, so the rings leave no gaps and the rectangle itself stays
 * uncovered.
 */
#include "framework/window/FocusGlow.h"

#include "framework/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {
const TColor kBrass(0.98f, 0.80f, 0.42f, 1);
const TColor kHighlight(1.0f, 0.93f, 0.70f, 1);

// The span [left, right) of a rounded rectangle's pixel row y.
void rowSpan(const TRect& rect, int radius, int y, int& left, int& right) {
    const float r = static_cast<float>(radius);
    float dy = 0;
    if (y < rect.top + radius) dy = r - static_cast<float>(y - rect.top) - 0.5f;
    if (y >= rect.bottom - radius) dy = r - static_cast<float>(rect.bottom - 1 - y) - 0.5f;
    // dy is the distance of the row's middle from the corner's centre. With radius 10 the top row
    // has dy 9.5, and sqrt(100 - 90.25) rounds to 3, so the row starts 7 pixels in.
    const int inset =
        dy > 0 ? radius - static_cast<int>(std::lround(std::sqrt(std::max(0.0f, r * r - dy * dy)))) : 0;
    left = rect.left + inset;
    right = rect.right - inset;
}

// One pixel wide outline of the rounded rectangle.
void outline(const TRect& rect, int radius, const TColor& color) {
    TRenderer* renderer = TRenderer::GetInstance();
    const TRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    const int innerRadius = std::max(0, radius - 1);
    for (int y = rect.top; y < rect.bottom; ++y) {
        int left = 0, right = 0;
        rowSpan(rect, radius, y, left, right);
        if (y < inner.top || y >= inner.bottom) {
            renderer->FillRect(TRect(left, y, right, y + 1), color);
            continue;
        }
        int innerLeft = 0, innerRight = 0;
        rowSpan(inner, innerRadius, y, innerLeft, innerRight);
        // On straight rows this strip is one pixel wide, but near a corner it can be wider: with
        // left edge 0 and radius 10, the second row runs from 5 to 7.
        renderer->FillRect(TRect(left, y, std::max(left, innerLeft), y + 1), color);
        renderer->FillRect(TRect(std::min(right, innerRight), y, right, y + 1), color);
    }
}
}  // namespace

int RoundRadius(const TRect& rect) { return std::min(rect.Width(), rect.Height()) / 2; }

void DrawFocusGlow(const TRect& rect, int radius) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    constexpr int kSpread = 9;
    // The outer layers first, faintest; the bright edge last, on top.
    for (int step = kSpread; step >= 0; --step) {
        const float fade = 1.0f - static_cast<float>(step) / (kSpread + 1);
        const TRect layer(rect.left - 1 - step, rect.top - 1 - step, rect.right + 1 + step, rect.bottom + 1 + step);
        const TColor& base = step <= 1 ? kHighlight : kBrass;
        // The radius grows as much as the sides do, so a pill stays a pill: 40 x 20 with radius 10
        // becomes 60 x 40 with radius 20 at step 9.
        outline(layer, radius + 1 + step, TColor(base.r, base.g, base.b, step <= 1 ? 0.95f : 0.7f * fade * fade));
    }
}
