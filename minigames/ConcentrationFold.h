#pragma once
// A card back swinging away about its left edge: the back picture drawn on a
// quadrilateral whose right edge moves in and shortens as the fold amount
// goes from 0 (flat) to 1 (edge on).
#include "framework/core/Geometry.h"
#include "framework/render/Texture.h"
#include "framework/render/Vertex.h"

#include <array>

class ConcentrationFold {
public:
    // The side of the square texture surface a w x h picture is kept in: the
    // smallest power of two that is at least both sides, and at least 2.
    static int SurfaceSide(int width, int height);

    // The four corners for a w x h picture centred at `centre`, in fan order
    // (top-left, top-right, bottom-right, bottom-left), textured with the
    // used part of that surface.
    static std::array<TTransformedLitVert, 4> Quad(const TVec2& centre, int width, int height, float amount);

    static void Draw(const TTextureRef& picture, const TVec2& centre, float amount);
};
