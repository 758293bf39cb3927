#pragma once
// Whether a picture looks the same turned any way about its centre (a round
// glow or dot), so that drawing it upright instead of turned shows the same.
#include <SDL.h>

namespace RoundPicture {
// `surface` is ARGB8888. Square pictures only; colour counts where it shows
// (weighted by opacity).
bool LooksRound(const SDL_Surface* surface);
}  // namespace RoundPicture
