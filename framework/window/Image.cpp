/*
 * Draws one picture in a window, either centred once or repeated over the whole rectangle. Init
 * reads the style and makes sure the tile scale can be divided by; Draw then picks the way to
 * paint. The tiled way is a single quad that relies on the renderer's repeat mode, which it
 * switches on for that one draw and then sets to clamp.
 */
#include "framework/window/Image.h"

#include "framework/core/Warning.h"
#include "framework/render/Renderer.h"
#include "framework/render/Vertex.h"
#include "framework/window/WindowStyle.h"


// Adds to the flags the base class has set instead of replacing them.
TImage::TImage() { SetFlags(GetFlags() | kIgnoresMouse); }

void TImage::Init(TWindowStyle& style) {
    TWindow::Init(style);
    picture_.SetName(style.GetString("picture"));
    alpha_ = style.GetNumber("alpha", 1);
    tiled_ = style.GetBool("tile");
    tileScale_ = style.GetNumber("tilescale", 1);
    // Written as a negation so that NaN is caught too. DrawTiled divides by the scale, so zero
    // must not get through.
    if (!(tileScale_ > 0)) {
        const str where = style.GetSource().empty() ? str() : style.GetSource() + ": ";
        Warn(str::format("%simage \"%s\": tilescale %g is not above 0; using 1", where.c_str(), GetName().c_str(),
                         tileScale_));
        tileScale_ = 1;
    }
}

void TImage::Draw() {
    TWindow::Draw();
    const TRect rect = GetScreenRect();
    if (tiled_) {
        DrawTiled(rect);
        return;
    }
    picture_.Draw(TPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2), alpha_);
}

// One quad over the rectangle with texture coordinates running past the
// picture, drawn with the texture repeating.
void TImage::DrawTiled(const TRect& rect) {
    const TTextureRef texture = picture_.GetTexture();
    // The texture is null when no picture is named or it cannot be drawn; the window then shows
    // only what TWindow::Draw painted.
    if (!texture || rect.Width() <= 0 || rect.Height() <= 0) return;
    const float width = static_cast<float>(rect.Width()), height = static_cast<float>(rect.Height());
    // Coordinates 0-1 span the picture's power-of-two surface, so one repeat
    // of the picture is width / surface width of it.
    const float uPerPixel = 1.0f / (tileScale_ * static_cast<float>(texture->GetSurfaceWidth()));
    const float vPerPixel = 1.0f / (tileScale_ * static_cast<float>(texture->GetSurfaceHeight()));
    const TVec2 corners[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    // A larger scale makes the coordinates grow more slowly and so the repeats larger. A rectangle
    // 300 wide with a surface 128 wide and scale 2 ends at u = 300 / 256, about 1.17, so a second
    // repeat has just begun at the right edge.
    const TVec2 uv[2] = {{0, 0}, {width * uPerPixel, height * vPerPixel}};
    TTransformedLitVert verts[4];
    CreateVertsFromRect(TVec2(static_cast<float>(rect.left), static_cast<float>(rect.top)), verts, corners, uv,
                        TMat3(), alpha_, TColor(1, 1, 1, 1));
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->SetTexture(texture);
    renderer->SetTextureMapMode(TRenderer::kMapRepeat, TRenderer::kMapRepeat);
    renderer->DrawVertices(TRenderer::kDrawTriangleFan, TVertexSet(verts, 4));
    // The modes are renderer state that outlives this draw, so later pictures would otherwise be
    // drawn with repeating edges.
    renderer->SetTextureMapMode(TRenderer::kMapClamp, TRenderer::kMapClamp);
    renderer->SetTexture(TTextureRef());
}
