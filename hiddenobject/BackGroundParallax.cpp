#include "hiddenobject/BackGroundParallax.h"

#include "framework/core/Mat3.h"
#include "framework/render/Renderer.h"
#include "framework/render/Vertex.h"

#include <cmath>

void BackGroundParallax::Load(const str& textureName) { texture_ = TTexture::Get(textureName, 0); }

void BackGroundParallax::Update(int ms) { offset_ = offset_ + speed_ * static_cast<unsigned>(ms) / 10; }

// Only the fractional part counts, and it is taken in one step: subtracting
// 1 at a time never ends for an offset beyond a float's precision. A whole
// offset wraps to 1, the picture's own place.
void BackGroundParallax::WrapOffset() {
    if (!std::isfinite(offset_)) {
        offset_ = 0;
        return;
    }
    if (offset_ <= 1) return;
    const float fraction = offset_ - std::floor(offset_);
    offset_ = fraction == 0 ? 1 : fraction;
}

void BackGroundParallax::Draw() {
    WrapOffset();
    if (!texture_ || texture_->IsEmpty()) return;
    // The renderer's texture coordinates span the picture's power-of-two
    // surface; one picture width is the picture's share of it.
    const float uUnit = static_cast<float>(texture_->GetWidth()) / texture_->GetSurfaceWidth();
    const float vUnit = static_cast<float>(texture_->GetHeight()) / texture_->GetSurfaceHeight();
    const TVec2 corners[4] = {{0, 0}, {800, 0}, {800, 600}, {0, 600}};
    const TVec2 uv[2] = {{offset_ * uUnit, 0}, {(offset_ + 1) * uUnit, vUnit}};
    TTransformedLitVert vertices[4];
    CreateVertsFromRect(TVec2(0, 0), vertices, corners, uv, TMat3::Identity(), 1, TColor(1, 1, 1, 1));
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->SetTexture(texture_);
    renderer->SetTextureMapMode(TRenderer::kMapRepeat, TRenderer::kMapRepeat);
    renderer->DrawVertices(TRenderer::kDrawTriangleFan, TVertexSet(vertices, 4));
    renderer->SetTexture(TTextureRef());
    renderer->SetTextureMapMode(TRenderer::kMapClamp, TRenderer::kMapClamp);
}
