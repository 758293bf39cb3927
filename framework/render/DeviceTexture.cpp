/*
 * Holds one SDL texture and ties it to the renderer by a generation number, so a changed
 * generation makes the held pointer stale. Get makes or reuses the texture and resets the
 * remembered state; Apply, called with that texture, sends only what differs from it.
 */
#include "framework/render/DeviceTexture.h"

#include "framework/render/RenderDevice.h"

DeviceTexture::~DeviceTexture() { Release(); }

void DeviceTexture::Release() {
    // A renderer destroys its textures with it; only a live one is ours to free.
    if (texture_ && generation_ == RenderDevice::Generation() && RenderDevice::Renderer()) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = nullptr;
}

bool DeviceTexture::IsCurrent() const { return texture_ && generation_ == RenderDevice::Generation(); }

SDL_Texture* DeviceTexture::Get(SDL_Surface* source) {
    SDL_Renderer* renderer = RenderDevice::Renderer();
    if (!renderer) return nullptr;
    // A held texture is returned before `source` is looked at, so later changes to the surface
    // don't reach it until Release.
    if (IsCurrent()) return texture_;
    if (!source) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, source);
    generation_ = RenderDevice::Generation();
    if (!texture_) return nullptr;
    RenderDevice::CountUpload();
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    // SDL starts a new texture unmodulated, which 255 matches; the invalid blend mode makes the
    // next Apply set a real one.
    r_ = g_ = b_ = a_ = 255;
    blend_ = SDL_BLENDMODE_INVALID;
    return texture_;
}

void DeviceTexture::Apply(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b, Uint8 a, SDL_BlendMode blend) {
    if (r != r_ || g != g_ || b != b_) {
        SDL_SetTextureColorMod(texture, r, g, b);
        r_ = r;
        g_ = g;
        b_ = b;
    }
    if (a != a_) {
        SDL_SetTextureAlphaMod(texture, a);
        a_ = a;
    }
    if (blend != blend_) {
        SDL_SetTextureBlendMode(texture, blend);
        blend_ = blend;
    }
}
