#pragma once
// Screen-space vertices for drawing textured, per-vertex coloured shapes.
#include "framework/core/Geometry.h"
#include "framework/core/Mat3.h"

#include <vector>

struct TTransformedLitVert {
    TVec2 pos;              // screen position in logical pixels
    float z = 0;            // depth, ignored by the 2D renderer
    float w = 1;            // fourth position component, ignored
    TColor color = {1, 1, 1, 1};    // multiplies the texture
    TColor specular = {1, 1, 1, 1}; // second colour, ignored
    // Texture coordinates: 0-1 spans the picture's power-of-two surface
    // (TTexture::GetSurfaceWidth/Height), so the picture itself covers 0 to
    // width / surface width; a repeating texture repeats the picture.
    TVec2 uv;
};

struct TVertexSet {
    TTransformedLitVert* verts = nullptr;
    int count = 0;
    TVertexSet(TTransformedLitVert* v, int n) : verts(v), count(n) {}
};

// Fills four vertices (a quad in fan order: top-left, top-right,
// bottom-right, bottom-left) for the rectangle `corners` with texture
// corners `uv` (top-left and bottom-right), transformed by `matrix` and
// moved by `origin`, all with `alpha` and `color`.
void CreateVertsFromRect(const TVec2& origin, TTransformedLitVert* verts, const TVec2 corners[4],
                         const TVec2 uv[2], const TMat3& matrix, float alpha, const TColor& color);
