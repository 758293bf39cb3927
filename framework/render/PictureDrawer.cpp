/*
 * Turns a picture, a matrix and a tint into an SDL drawing. Draw settles the modulation and blend
 * mode and offers them to FramePrefixCache; when that declines, it flushes the cache and calls
 * Execute. Execute reads scale, angle and mirroring from the matrix's columns and picks a snapped
 * copy, a turned or flipped copy, or two triangles for a skewed matrix.
 */
#include "framework/render/PictureDrawer.h"

#include "framework/render/BlendMode.h"
#include "framework/render/FramePrefixCache.h"
#include "framework/render/RenderDevice.h"
#include "framework/render/Renderer.h"
#include "framework/render/SoftwareGeometry.h"

#include <cmath>
#include <vector>

namespace {
constexpr float kPi = 3.14159265358979f;

void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const TTexture::Impl& picture, const TMat3& m,
              SDL_Color color) {
    const float hw = picture.Width() * 0.5f, hh = picture.Height() * 0.5f;
    const TVec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<SDL_Vertex> triangles;
    for (const int i : {0, 1, 2, 0, 2, 3}) {
        const TVec2 p = m.Transform(corners[i]);
        triangles.push_back({{p.x, p.y}, color, {uv[i][0], uv[i][1]}});
    }
    SoftwareGeometry::Draw(renderer, texture, triangles);
}
}  // namespace

void PictureDrawer::Draw(TTexture::Impl& picture, const TMat3& m, float alpha, const TColor& tint, int blendMode) {
    // Written as !(alpha > 0) so that a NaN is skipped as well.
    if (!RenderDevice::Renderer() || picture.IsEmpty() || !(alpha > 0)) return;
    if (blendMode < 0) blendMode = TRenderer::GetInstance()->GetBlendMode();
    // The two alphas multiply as fractions of 255, rounded to nearest: 200 and 200 give (40000 +
    // 127) / 255 = 157, while 255 and 255 stay 255, which the covers test needs.
    const Uint8 a = ToByte(alpha), tintAlpha = ToByte(tint.a);
    const SDL_Color modulation = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b),
                                  static_cast<Uint8>((a * tintAlpha + 127) / 255)};
    const bool covers = picture.opaque && modulation.a == 255;
    const SDL_BlendMode blend = ToSdlBlend(blendMode, covers);
    FramePrefixCache& prefix = FramePrefixCache::Get();
    if (prefix.TakePicture(picture, m, modulation, blend)) return;
    prefix.Flush();
    Execute(picture, m, modulation, blend);
}

void PictureDrawer::Execute(TTexture::Impl& picture, const TMat3& m, SDL_Color modulation, SDL_BlendMode blend) {
    SDL_Renderer* renderer = RenderDevice::Renderer();
    if (!renderer) return;
    SDL_Texture* texture = picture.Device();
    if (!texture) return;

    // Columns of the linear part: where the picture's x and y axes go.
    const float ax = m.m[0][0], ay = m.m[1][0], bx = m.m[0][1], by = m.m[1][1];
    const float sx = std::hypot(ax, ay), sy = std::hypot(bx, by);
    if (sx < 1e-6f || sy < 1e-6f) return;
    const float det = ax * by - bx * ay;
    // Divided by both lengths, the dot product is the cosine of the angle between the axes, so the
    // tolerance does not depend on scale. Columns (1, 0) and (0.1, 1) give about 0.1 and go to the
    // quad.
    if (std::fabs(ax * bx + ay * by) > 1e-4f * sx * sy) {
        // Geometry takes its modulation from the vertex colours.
        picture.device.Apply(texture, 255, 255, 255, 255, blend == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : blend);
        drawQuad(renderer, texture, picture, m, modulation);
        return;
    }
    picture.device.Apply(texture, modulation.r, modulation.g, modulation.b, modulation.a, blend);

    const float w = picture.Width() * sx, h = picture.Height() * sy;
    const float cx = m.m[0][2], cy = m.m[1][2];
    // A negative determinant means mirroring, rebuilt as a vertical flip plus the x axis's angle:
    // scaling x by -1 gives a flip and 180 degrees, which together mirror left to right.
    const float angle = std::atan2(ay, ax);
    const SDL_RendererFlip flip = det < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // With cx 100.3 and w 51, the left edge 74.8 becomes 75; w and h keep their fractions.
    if (std::fabs(angle) < 1e-5f && flip == SDL_FLIP_NONE) {
        // Snapped to whole pixels so that a picture lands where its hit test
        // expects it, whatever the renderer's rounding.
        const SDL_FRect dst = {std::floor(cx - w * 0.5f + 0.5f), std::floor(cy - h * 0.5f + 0.5f), w, h};
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        return;
    }
    const SDL_FRect dst = {cx - w * 0.5f, cy - h * 0.5f, w, h};
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, angle * 180.0f / kPi, nullptr, flip);
}
