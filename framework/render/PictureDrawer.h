#pragma once
// Draws a whole picture under an affine transform whose origin is the
// picture's centre: a plain or rotated rectangle copy when the transform keeps
// right angles, a textured quad otherwise.
#include "framework/core/Geometry.h"
#include "framework/core/Mat3.h"
#include "framework/render/TextureImpl.h"

#include <SDL.h>

namespace PictureDrawer {
// `blendMode` -1 uses the renderer's current mode.
void Draw(TTexture::Impl& picture, const TMat3& transform, float alpha, const TColor& tint, int blendMode);
// The drawing itself, with the modulation and blend mode already decided.
void Execute(TTexture::Impl& picture, const TMat3& transform, SDL_Color modulation, SDL_BlendMode blend);
}  // namespace PictureDrawer
