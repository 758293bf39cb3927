#pragma once
// Draws a layer's particles as one batch of textured quads: each particle's
// colour and opacity follow the layer's colour list over its life, its size
// goes from its start to its end size, and its picture turns with it. A
// round picture looks the same at any turn; the software renderer draws it
// upright, as rectangle copies, which cost it a fraction of the triangles.
#include "framework/core/Geometry.h"
#include "framework/fx/ParticleLayer.h"
#include "framework/render/Renderer.h"
#include "framework/render/Texture.h"
#include "framework/render/Vertex.h"

#include <vector>

class ParticleDrawer {
public:
    void Draw(TRenderer& renderer, const ParticleLayer& layer, const TTextureRef& picture, const TVec2& origin);

private:
    std::vector<TTransformedLitVert> verts_;   // reused from frame to frame
    std::vector<TPictureCopy> copies_;         // the same, drawn upright
};

// The colour at `fraction` (0 to 1) of the way through evenly spaced keys.
TColor ColorAlongLife(const std::vector<TColor>& keys, float fraction);
