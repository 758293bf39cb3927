#pragma once
// The game's blend mode numbers in SDL terms.
#include <SDL.h>

// `mode` 2 adds; anything else blends normally. A draw that covers with full
// opacity needs no blending at all, which the software renderer copies fastest.
inline SDL_BlendMode ToSdlBlend(int mode, bool coversFully) {
    if (mode == 2) return SDL_BLENDMODE_ADD;
    return coversFully ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

inline Uint8 ToByte(float unit) {
    if (!(unit > 0)) return 0;
    if (unit >= 1) return 255;
    return static_cast<Uint8>(unit * 255.0f + 0.5f);
}
