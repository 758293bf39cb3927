/*
 * Keeps an 800 by 600 picture, enlarged by the picture scale, that can be drawn into and then
 * drawn scaled. BeginDrawing redirects the renderer to its texture, EndDrawing restores the former
 * target and sets taken_, and Draw does nothing before that. generation_ and scale_ record which
 * renderer and scale the texture was made for.
 */
#include "framework/render/OffscreenPicture.h"

#include "framework/render/FramePrefixCache.h"
#include "framework/render/RenderDevice.h"

#include <SDL.h>

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 600;
}  // namespace

TOffscreenPicture::~TOffscreenPicture() {
    if (texture_ && generation_ == RenderDevice::Generation()) SDL_DestroyTexture(texture_);
}

bool TOffscreenPicture::BeginDrawing() {
    // What the screen's frame holds back is drawn on the screen, before the
    // target changes.
    FramePrefixCache::Get().Flush();
    taken_ = false;
    SDL_Renderer* renderer = RenderDevice::Renderer();
    if (!renderer) return false;
    // A texture of a renderer since closed went with it; one of another
    // picture scale is made again.
    if (texture_ && generation_ != RenderDevice::Generation()) texture_ = nullptr;
    const int scale = RenderDevice::PictureScale();
    if (texture_ && scale_ != scale) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth * scale,
                                     kHeight * scale);
        if (!texture_) return false;
        generation_ = RenderDevice::Generation();
        scale_ = scale;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    previousTarget_ = SDL_GetRenderTarget(renderer);
    RenderDevice::SetTarget(texture_);
    // Read back to learn whether the switch worked; clearing after a failed one would wipe the
    // former target.
    if (SDL_GetRenderTarget(renderer) != texture_) return false;
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    // Cleared to full transparency, so areas left undrawn show what lies beneath. The clear uses
    // the draw colour, hence the saving and restoring.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    return true;
}

void TOffscreenPicture::EndDrawing() {
    SDL_Renderer* renderer = RenderDevice::Renderer();
    if (!renderer) return;
    RenderDevice::SetTarget(previousTarget_);
    previousTarget_ = nullptr;
    taken_ = true;
}

void TOffscreenPicture::Draw(TVec2 centre, float scale) {
    SDL_Renderer* renderer = RenderDevice::Renderer();
    if (!taken_ || !renderer || generation_ != RenderDevice::Generation() || scale_ != RenderDevice::PictureScale() ||
        scale <= 0) {
        return;
    }
    // Scales about `centre`, which stays in place: centre (400, 300) at scale 0.5 gives a 400 by
    // 300 rectangle at (200, 150).
    const SDL_FRect place = {centre.x - centre.x * scale, centre.y - centre.y * scale, kWidth * scale,
                             kHeight * scale};
    // Over what the frame began with, which may still be held back.
    FramePrefixCache::Get().Flush();
    SDL_RenderCopyF(renderer, texture_, nullptr, &place);
}
