#pragma once
// Drawing shared by the widgets: panels with rounded corners for widgets that
// have no picture, and the look's default font and colours.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"

namespace widget_look {
extern const char* const kFont;
constexpr int kFontSize = 20;
constexpr int kCornerRadius = 6;
const TColor kText(1, 1, 1, 1);
const TColor kFace(0.23f, 0.29f, 0.40f, 1);
const TColor kFaceOver(0.30f, 0.38f, 0.52f, 1);
const TColor kFaceDown(0.15f, 0.19f, 0.27f, 1);
const TColor kFaceOn(0.62f, 0.47f, 0.18f, 1);
const TColor kBorder(0.78f, 0.72f, 0.55f, 1);
const TColor kField(0.06f, 0.07f, 0.09f, 0.9f);
const TColor kTrack(0.12f, 0.14f, 0.18f, 1);
// Opacity of a disabled widget.
constexpr float kDisabledAlpha = 0.45f;
}  // namespace widget_look

// `color` filled into `rect` with corners rounded by `radius` pixels.
void FillRoundedRect(const TRect& rect, const TColor& color, int radius);
// A rounded panel: `border` one pixel wide around `fill`.
void DrawPanel(const TRect& rect, const TColor& fill, const TColor& border, int radius);
// The colour with its opacity multiplied.
TColor Faded(const TColor& color, float alpha);
