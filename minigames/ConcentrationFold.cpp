/*
 * Computes a card back's corners from its size and fold amount, then draws them as one triangle
 * fan. Quad scales the texture coordinates by the side from SurfaceSide, and Draw sets the picture
 * as texture before sending the vertices.
 */
#include "minigames/ConcentrationFold.h"

#include "framework/render/Renderer.h"

#include <algorithm>

namespace {
constexpr float kDepth = 0.1f;
}

int ConcentrationFold::SurfaceSide(int width, int height) {
    const int longest = std::max(width, height);
    int side = 2;
    while (side < longest) side *= 2;
    return side;
}

std::array<TTransformedLitVert, 4> ConcentrationFold::Quad(const TVec2& centre, int width, int height,
                                                           float amount) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float side = static_cast<float>(SurfaceSide(width, height));
    // The picture fills only part of its surface: 80 x 64 on a side of 128 gives u 0.625 and v
    // 0.5.
    const float u = w / side;
    const float v = h / side;
    const float left = centre.x - w / 2;
    const float top = centre.y - h / 2;
    const float bottom = top + h;
    const float right = left + w * (1 - amount);
    // The right edge loses up to a fifth of the width at each end. For width 100 and amount 0.5 it
    // stands 50 from the left edge and is inset by 10 at top and bottom.
    const float inset = (w / 5) * amount;

    std::array<TTransformedLitVert, 4> corners;
    corners[0].pos = TVec2(left, top);
    corners[1].pos = TVec2(right, top + inset);
    corners[2].pos = TVec2(right, bottom - inset);
    corners[3].pos = TVec2(left, bottom);
    corners[0].uv = TVec2(0, 0);
    corners[1].uv = TVec2(u, 0);
    corners[2].uv = TVec2(u, v);
    corners[3].uv = TVec2(0, v);
    for (TTransformedLitVert& corner : corners) corner.z = kDepth;
    return corners;
}

void ConcentrationFold::Draw(const TTextureRef& picture, const TVec2& centre, float amount) {
    if (!picture || picture->IsEmpty()) return;
    std::array<TTransformedLitVert, 4> corners = Quad(centre, picture->GetWidth(), picture->GetHeight(), amount);
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->SetTexture(picture);
    renderer->DrawVertices(TRenderer::kDrawTriangleFan, TVertexSet(corners.data(), static_cast<int>(corners.size())));
}
