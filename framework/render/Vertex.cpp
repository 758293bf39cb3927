/*
 * Turns a rectangle into four vertices, applying the matrix to each corner before adding the
 * origin, so the matrix never turns or scales that offset.
 */
#include "framework/render/Vertex.h"

void CreateVertsFromRect(const TVec2& origin, TTransformedLitVert* verts, const TVec2 corners[4], const TVec2 uv[2],
                         const TMat3& matrix, float alpha, const TColor& color) {
    const TVec2 texture[4] = {{uv[0].x, uv[0].y}, {uv[1].x, uv[0].y}, {uv[1].x, uv[1].y}, {uv[0].x, uv[1].y}};
    for (int i = 0; i < 4; ++i) {
        TTransformedLitVert& v = verts[i];
        v.pos = matrix.Transform(corners[i]) + origin;
        v.z = 0;
        v.w = 1;
        // The two opacities multiply: 0.5 in the colour and 0.5 in `alpha` give 0.25.
        v.color = TColor(color.r, color.g, color.b, color.a * alpha);
        v.specular = TColor(1, 1, 1, 1);
        v.uv = texture[i];
    }
}
