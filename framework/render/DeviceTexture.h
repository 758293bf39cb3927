#pragma once
// A renderer texture made from a surface on first use, remade after the
// display was reopened. It remembers the modulation and blend state it last
// set so that drawing the same picture the same way every frame makes no
// redundant SDL calls.
#include <SDL.h>

class DeviceTexture {
public:
    DeviceTexture() = default;
    ~DeviceTexture();
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    // The texture for `source` on the open renderer (made from it unless one
    // is held already); null when no display is open or SDL refuses.
    SDL_Texture* Get(SDL_Surface* source);
    // Sets colour and alpha modulation and blend mode, skipping unchanged ones.
    // Whether a texture made for the open renderer is held.
    bool IsCurrent() const;
    void Apply(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b, Uint8 a, SDL_BlendMode blend);
    void Release();

private:
    SDL_Texture* texture_ = nullptr;
    unsigned generation_ = 0;
    Uint8 r_ = 255, g_ = 255, b_ = 255, a_ = 255;
    SDL_BlendMode blend_ = SDL_BLENDMODE_INVALID;
};
