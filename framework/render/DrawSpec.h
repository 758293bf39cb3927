#pragma once
// How a sprite is drawn: a transform, an opacity and a few flags.
#include "framework/core/Geometry.h"
#include "framework/core/Mat3.h"

struct TDrawSpec {
    TMat3 matrix;            // applied before scale and translation
    float alpha = 1;         // opacity, 1 = opaque
    TVec2 scale = {1, 1};    // applied after the matrix
    TVec2 translation;       // where the picture's centre lands
    TColor tint = {1, 1, 1, 1};
    TVec2 factor = {1, 1};   // extra scale factors, kept at 1 by the game
    TVec2 offset = {0, 0};   // extra offset, kept at 0 by the game
    int flags = 0;
    int blendMode = -1;      // -1: the renderer's current blend mode

    // The full transform from picture coordinates (origin at its centre) to
    // the screen.
    TMat3 GetTransform() const;
};

// Identity matrix, the given opacity and flags, the uniform scale (applied
// only when it is not 1), and the translation to `position`.
TDrawSpec MakeDrawSpec(const TVec2& position, float opacity = 1, float scale = 1, int flags = 0);
