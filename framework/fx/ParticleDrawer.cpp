/*
 * Turns a layer's live particles into quads and hands them to the renderer in a single call. Age
 * over life gives each particle one fraction, which drives both its colour and its size. One
 * choice made before the loop sends the whole batch either to the rectangle copies or to the
 * triangle list. Both lists are members that are cleared and refilled on every drawing call, so
 * their memory is kept.
 */
#include "framework/fx/ParticleDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TColor ColorAlongLife(const std::vector<TColor>& keys, float fraction) {
    if (keys.empty()) return {1, 1, 1, 1};
    if (keys.size() == 1) return keys.front();
    const float at = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    // Stops at the second-last key so that i + 1 exists. With three keys, fraction 0.75 gives at
    // 1.5, so i is 1 and t 0.5; fraction 1 gives i 1 and t 1, exactly the last key.
    const std::size_t i = std::min(static_cast<std::size_t>(at), keys.size() - 2);
    const float t = at - static_cast<float>(i);
    const TColor& a = keys[i];
    const TColor& b = keys[i + 1];
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void ParticleDrawer::Draw(TRenderer& renderer, const ParticleLayer& layer, const TTextureRef& picture,
                          const TVec2& origin) {
    const auto& particles = layer.Particles();
    if (particles.empty() || !picture || picture->IsEmpty()) return;
    const EffectLayerSettings& settings = layer.Settings();

    // Texture coordinates span the picture's power-of-two surface.
    const float uMax = static_cast<float>(picture->GetWidth()) / std::max(1, picture->GetSurfaceWidth());
    const float vMax = static_cast<float>(picture->GetHeight()) / std::max(1, picture->GetSurfaceHeight());
    // A particle's size is its width and the height follows the picture: size 16 with a 64 by 32
    // picture draws 16 by 8.
    const float aspect = static_cast<float>(picture->GetHeight()) / std::max(1, picture->GetWidth());

    const bool upright = renderer.DrawsInSoftware() && picture->LooksRound();
    verts_.clear();
    copies_.clear();
    for (const Particle& p : particles) {
        const float fraction = p.age / p.life;
        TColor color = ColorAlongLife(settings.colors, fraction);
        if (p.twinkle > 0) {
            // Swings the opacity between 0.2 and 1 times its value.
            color.a *= 0.6f + 0.4f * std::sin(p.phase + 2 * std::numbers::pi_v<float> * p.twinkle * p.age);
        }
        // About one step of an 8-bit channel; anything fainter would not show.
        if (color.a <= 0.004f) continue;
        const float half = (p.startSize + (p.endSize - p.startSize) * fraction) / 2;
        if (half <= 0) continue;
        const TVec2 centre = origin + p.position;
        if (upright) {
            copies_.push_back({centre.x - half, centre.y - half * aspect, 2 * half, 2 * half * aspect, color});
            continue;
        }
        const float turn = p.rotation * std::numbers::pi_v<float> / 180;
        const TVec2 across = TVec2(std::cos(turn), std::sin(turn)) * half;
        const TVec2 down = TVec2(-std::sin(turn), std::cos(turn)) * (half * aspect);
        TTransformedLitVert corner[4];
        const TVec2 positions[4] = {centre - across - down, centre + across - down, centre + across + down,
                                    centre - across + down};
        const TVec2 uvs[4] = {{0, 0}, {uMax, 0}, {uMax, vMax}, {0, vMax}};
        for (int i = 0; i < 4; ++i) {
            corner[i].pos = positions[i];
            corner[i].uv = uvs[i];
            corner[i].color = color;
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        for (int i : {0, 1, 2, 0, 2, 3}) verts_.push_back(corner[i]);
    }
    if (verts_.empty() && copies_.empty()) return;

    const int previousBlend = renderer.GetBlendMode();
    renderer.SetBlendMode(settings.additive ? TRenderer::kBlendAdditive : TRenderer::kBlendNormal);
    renderer.SetTexture(picture);
    if (upright) {
        renderer.DrawCopies(copies_);
    } else {
        renderer.DrawVertices(TRenderer::kDrawTriangleList, TVertexSet(verts_.data(), static_cast<int>(verts_.size())));
    }
    // The texture is unset, not put back, whereas the blend mode returns to what the caller had.
    renderer.SetTexture(TTextureRef());
    renderer.SetBlendMode(previousBlend);
}
