/*
 * Builds draw specs and folds one into a single matrix, in which the rightmost factor, the
 * picture's own matrix, acts on a point first.
 */
#include "framework/render/DrawSpec.h"

TMat3 TDrawSpec::GetTransform() const {
    return TMat3::Translation(translation.x + offset.x, translation.y + offset.y) *
           TMat3::Scaling(scale.x * factor.x, scale.y * factor.y) * matrix;
}

TDrawSpec MakeDrawSpec(const TVec2& position, float opacity, float scale, int flags) {
    TDrawSpec spec;
    spec.alpha = opacity;
    spec.flags = flags;
    if (scale != 1) spec.scale = {scale, scale};
    spec.translation = position;
    return spec;
}
