/*
 * Turns rectangle fills, triangles and picture copies into SDL calls, using a texture, blend mode
 * and repeat flags that callers set beforehand. These live in one state shared by the whole
 * program and stay in force until changed; FillRect alone takes its texture as an argument
 * instead. Triangles pass through the tiler, which collects vertices, and then through
 * SoftwareGeometry. Each drawing method flushes the FramePrefixCache before its own SDL drawing
 * calls, except for a plain fill the cache accepts.
 */
#include "framework/render/Renderer.h"

#include "framework/render/BlendMode.h"
#include "framework/render/FramePrefixCache.h"
#include "framework/render/RenderDevice.h"
#include "framework/render/SoftwareGeometry.h"
#include "framework/render/TextureImpl.h"
#include "framework/render/TriangleTiler.h"

#include <cmath>
#include <map>

namespace {
struct RendererState {
    int depth = 0;
    int blendMode = TRenderer::kBlendNormal;
    TTextureRef texture;
    bool repeatU = false, repeatV = false;
    bool hudShown = false;
    std::map<str, str> options;
    TriangleTiler tiler;  // kept to reuse its buffer from draw to draw
};

RendererState& state() {
    static RendererState value;
    return value;
}

TileCorner toCorner(const TTransformedLitVert& v, float uScale, float vScale) {
    return {v.pos.x, v.pos.y, v.color.r, v.color.g, v.color.b, v.color.a, v.uv.x * uScale, v.uv.y * vScale};
}
}  // namespace

TRenderer* TRenderer::GetInstance() {
    static TRenderer instance;
    return &instance;
}

// The depth is tested before it is raised: at depth 0 the call returns true, at depth 1 it returns
// false but still raises the depth to 2.
bool TRenderer::Begin2d() { return state().depth++ == 0; }

void TRenderer::End2d() {
    // A surplus call must not take the depth below zero, or the next outermost Begin2d would not
    // find 0 and would return false.
    if (state().depth > 0) --state().depth;
}

void TRenderer::StartFrame() { state().depth = 0; }

void TRenderer::FillRect(const TRect& rect, const TColor& color, TTextureRef texture) {
    SDL_Renderer* renderer = RenderDevice::Renderer();
    if (!renderer || rect.Width() <= 0 || rect.Height() <= 0) return;
    const Uint8 r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
    const SDL_Rect area = {rect.left, rect.top, rect.Width(), rect.Height()};
    FramePrefixCache& prefix = FramePrefixCache::Get();
    // Only a fill without texture is offered to the cache. When it takes the fill, nothing is
    // drawn here and the flush is skipped too.
    if (!texture && prefix.TakeFill(area, SDL_Color{r, g, b, a}, ToSdlBlend(state().blendMode, a == 255))) return;
    prefix.Flush();
    if (texture) {
        TTexture::Impl& picture = *texture->GetImpl();
        SDL_Texture* device = picture.Device();
        if (!device) return;
        // The last flag needs both a picture marked opaque and full alpha; alpha 254 already
        // clears it.
        picture.device.Apply(device, r, g, b, a, ToSdlBlend(state().blendMode, picture.opaque && a == 255));
        SDL_RenderCopy(renderer, device, nullptr, &area);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, ToSdlBlend(state().blendMode, a == 255));
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_RenderFillRect(renderer, &area);
}

void TRenderer::SetBlendMode(int mode) { state().blendMode = mode; }
int TRenderer::GetBlendMode() const { return state().blendMode; }
void TRenderer::SetTexture(TTextureRef texture) { state().texture = texture; }

void TRenderer::SetTextureMapMode(int u, int v) {
    // Any value but kMapRepeat, not just kMapClamp, turns repeating off on that axis.
    state().repeatU = u == kMapRepeat;
    state().repeatV = v == kMapRepeat;
}

void TRenderer::DrawVertices(int type, const TVertexSet& verts) {
    SDL_Renderer* renderer = RenderDevice::Renderer();
    if (!renderer || !verts.verts) return;
    FramePrefixCache::Get().Flush();
    RendererState& s = state();

    SDL_Texture* device = nullptr;
    float uScale = 1, vScale = 1;
    if (s.texture) {
        TTexture::Impl& picture = *s.texture->GetImpl();
        device = picture.Device();
        if (!device) return;  // a missing picture draws nothing
        // Coordinates span the power-of-two surface; SDL's span the picture.
        uScale = static_cast<float>(s.texture->GetSurfaceWidth()) / picture.Width();
        // A picture 100 high on a surface 128 high gives 1.28, so v = 0.78125 becomes 1, the
        // picture's lower edge.
        vScale = static_cast<float>(s.texture->GetSurfaceHeight()) / picture.Height();
        // White at full alpha is neutral here, as the colour comes from the vertices.
        picture.device.Apply(device, 255, 255, 255, 255, ToSdlBlend(s.blendMode, false));
    } else {
        // Without a texture SDL blends geometry by the renderer's draw mode, so it is set there.
        SDL_SetRenderDrawBlendMode(renderer, ToSdlBlend(s.blendMode, false));
    }

    // The tiler outlives the call and still holds the last draw's vertices.
    s.tiler.Clear();
    const TTransformedLitVert* v = verts.verts;
    auto add = [&](int i, int j, int k) {
        s.tiler.Add(toCorner(v[i], uScale, vScale), toCorner(v[j], uScale, vScale), toCorner(v[k], uScale, vScale),
                    device && s.repeatU, device && s.repeatV);
    };
    if (type == kDrawTriangleFan && verts.count == 4) {
        s.tiler.AddQuad(toCorner(v[0], uScale, vScale), toCorner(v[1], uScale, vScale), toCorner(v[2], uScale, vScale),
                        toCorner(v[3], uScale, vScale), device && s.repeatU, device && s.repeatV);
    } else if (type == kDrawTriangleFan) {
        // Five vertices give 0 1 2, 0 2 3 and 0 3 4; fewer than three give nothing.
        for (int i = 1; i + 1 < verts.count; ++i) add(0, i, i + 1);
    } else if (type == kDrawTriangleList) {
        // Vertices left over after the last full three are ignored: seven make two triangles.
        for (int i = 0; i + 2 < verts.count; i += 3) add(i, i + 1, i + 2);
    }
    const auto& out = s.tiler.Vertices();
    SoftwareGeometry::Draw(renderer, device, out);
}

void TRenderer::DrawCopies(const std::vector<TPictureCopy>& copies) {
    SDL_Renderer* renderer = RenderDevice::Renderer();
    RendererState& s = state();
    if (!renderer || !s.texture || copies.empty()) return;
    TTexture::Impl& picture = *s.texture->GetImpl();
    SDL_Texture* device = picture.Device();
    if (!device) return;
    FramePrefixCache::Get().Flush();
    // Nearest sampling, as the triangles sample, needs no scaled stand-in
    // picture per copy in the software renderer.
    SDL_SetTextureScaleMode(device, SDL_ScaleModeNearest);
    for (const TPictureCopy& copy : copies) {
        // Both edges are rounded and the size is their difference, so neighbours sharing an edge
        // meet without a gap: left 0.4 and width 10.4 cover 0 to 11, and a copy starting at 10.8
        // begins at 11.
        const float left = std::round(copy.left), top = std::round(copy.top);
        const SDL_FRect where = {left, top, std::round(copy.left + copy.width) - left,
                                 std::round(copy.top + copy.height) - top};
        // A thin copy can round to nothing: left 10.1 and width 0.3 give 10 to 10.
        if (where.w <= 0 || where.h <= 0) continue;
        const TColor& c = copy.color;
        // SDL takes colour and blend mode as each copy is queued, so they may differ from copy to
        // copy.
        picture.device.Apply(device, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a),
                             ToSdlBlend(s.blendMode, false));
        SDL_RenderCopyF(renderer, device, nullptr, &where);
    }
    // The copies read the mode when they are carried out.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(device, SDL_ScaleModeLinear);
}

bool TRenderer::DrawsInSoftware() const { return RenderDevice::DrawsInSoftware(); }

void TRenderer::SetOption(const str& key, const str& value) { state().options[key] = value; }

str TRenderer::GetOption(const str& key) const {
    // Looking up with find keeps a question about an unknown name from adding an entry for it.
    const auto found = state().options.find(key);
    return found == state().options.end() ? str() : found->second;
}

bool TRenderer::ToggleHUD() {
    state().hudShown = !state().hudShown;
    return !state().hudShown;
}

bool TRenderer::IsHUDShown() const { return state().hudShown; }
