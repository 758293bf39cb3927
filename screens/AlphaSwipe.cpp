/*
 * Draws the change from one picture of a frame sequence to the next as a wipe. Draw paints black,
 * then the arriving picture whole, then what remains of the leaving one on top. Progress turns
 * elapsed time into a fraction, LeavingStrips turns that into bands, and DrawStrip renders each
 * band as a quad whose corner alphas make the soft edge.
 */
#include "screens/AlphaSwipe.h"

#include "framework/render/Renderer.h"

#include <algorithm>

namespace {
constexpr float kScreenWidth = 800;
constexpr float kScreenHeight = 600;
constexpr float kEdge = 0.1f;  // width of the soft edge, a tenth of the screen
}  // namespace

AlphaSwipe::CaptionFade AlphaSwipe::CaptionFadeAt(float p) {
    // At 0.25 the leaving caption is at 0.5, at 0.5 both are at 0, and at 0.75 the arriving one is
    // at 0.5.
    if (p < 0.5f) return {1 - 2 * p, 0};
    return {0, std::min(1.0f, 2 * p - 1)};
}

float AlphaSwipe::Progress() const {
    // The duration check also guards the division below.
    if (IsIdle() || GetDuration() <= 0) return 0;
    return std::clamp(static_cast<float>(GetElapsed()) / GetDuration(), 0.0f, 1.0f);
}

std::vector<AlphaSwipe::Strip> AlphaSwipe::LeavingStrips(float p) {
    if (p <= kEdge) return {};
    // At 0.4 the soft edge spans 0.3 to 0.4 of the width, pixels 240 to 320, and the opaque band
    // runs from 0.4 to the right border.
    return {{p - kEdge, p, 0, 1}, {p, 1, 1, 1}};
}

void AlphaSwipe::StripCorners(const Strip& strip, int width, int height, int surfaceWidth, int surfaceHeight,
                              TTransformedLitVert corners[4]) {
    // The picture may fill only part of its surface, so texture coordinates stop at its own edge:
    // 800 pixels in a 1024 surface give 0.78125.
    const float u = surfaceWidth > 0 ? static_cast<float>(width) / surfaceWidth : 0;
    const float v = surfaceHeight > 0 ? static_cast<float>(height) / surfaceHeight : 0;
    const struct {
        float x, y, alpha;
    } normalised[4] = {{strip.x0, strip.y0, strip.a0},
                       {strip.x1, strip.y0, strip.a1},
                       {strip.x1, strip.y1, strip.a1},
                       {strip.x0, strip.y1, strip.a0}};
    for (int i = 0; i < 4; ++i) {
        TTransformedLitVert& corner = corners[i];
        corner.pos = TVec2(kScreenWidth * normalised[i].x, kScreenHeight * normalised[i].y);
        corner.z = 0.1f;
        corner.w = 0.5f;
        corner.color = TColor(1, 1, 1, normalised[i].alpha);
        corner.specular = TColor(1, 1, 1, 1);
        corner.uv = TVec2(normalised[i].x * u, normalised[i].y * v);
    }
}

void AlphaSwipe::DrawStrip(const TTextureRef& picture, const Strip& strip) {
    TTransformedLitVert corners[4];
    StripCorners(strip, picture->GetWidth(), picture->GetHeight(), picture->GetSurfaceWidth(),
                 picture->GetSurfaceHeight(), corners);
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->SetTexture(picture);
    renderer->SetTextureMapMode(TRenderer::kMapClamp, TRenderer::kMapClamp);
    renderer->DrawVertices(TRenderer::kDrawTriangleFan, TVertexSet(corners, 4));
    renderer->SetTexture(TTextureRef());
}

void AlphaSwipe::Draw() {
    if (IsFinished()) return;
    TRenderer::GetInstance()->FillRect(TRect(0, 0, 800, 600), TColor(0, 0, 0, 1));
    if (IsValidIndex(GetTo())) Picture(GetTo())->DrawSprite(400, 300, 1, 1, 0, 0);
    if (!IsValidIndex(GetFrom())) return;
    std::vector<Strip> strips = LeavingStrips(Progress());
    // No bands means the wipe has not cleared its first tenth, so the leaving picture is drawn as
    // one opaque strip.
    if (strips.empty()) strips.push_back({0, 1, 1, 1});
    for (const Strip& strip : strips) DrawStrip(Picture(GetFrom()), strip);
}
