/*
 * Draws rounded shapes out of plain filled rectangles, so the renderer needs no curve support.
 * DrawPanel lays two such shapes over each other, and Faded prepares their colours for disabled
 * widgets.
 */
#include "framework/window/WidgetPaint.h"

#include "framework/render/Renderer.h"

#include <algorithm>
#include <cmath>

const char* const widget_look::kFont = "HiddenObject/UI/Font/arial.mvec";

void FillRoundedRect(const TRect& rect, const TColor& color, int radius) {
    if (rect.Width() <= 0 || rect.Height() <= 0 || color.a <= 0) return;
    TRenderer* renderer = TRenderer::GetInstance();
    // At most half the shorter side, so the top and bottom rows never overlap and a translucent
    // colour is not blended twice.
    const int r = std::clamp(radius, 0, std::min(rect.Width(), rect.Height()) / 2);
    // Rows of the rounded ends, then one block for the straight middle.
    for (int row = 0; row < r; ++row) {
        // Measured from the corner circle's centre to the middle of the pixel row. With r = 6, row
        // 0 has dy = 5.5 and a half width of about 2.4, rounded to 2, so the inset is 4; row 5 has
        // inset 0.
        const float dy = static_cast<float>(r) - static_cast<float>(row) - 0.5f;
        const int inset = r - static_cast<int>(std::lround(std::sqrt(static_cast<float>(r * r) - dy * dy)));
        renderer->FillRect(TRect(rect.left + inset, rect.top + row, rect.right - inset, rect.top + row + 1), color);
        renderer->FillRect(TRect(rect.left + inset, rect.bottom - row - 1, rect.right - inset, rect.bottom - row),
                           color);
    }
    renderer->FillRect(TRect(rect.left, rect.top + r, rect.right, rect.bottom - r), color);
}

void DrawPanel(const TRect& rect, const TColor& fill, const TColor& border, int radius) {
    FillRoundedRect(rect, border, radius);
    const TRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    // The border colour lies under the whole panel and shows through a translucent fill. The inner
    // radius is one smaller to follow the outer curve.
    FillRoundedRect(inner, fill, std::max(0, radius - 1));
}

TColor Faded(const TColor& color, float alpha) {
    return TColor(color.r, color.g, color.b, color.a * alpha);
}
