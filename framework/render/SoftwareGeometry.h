#pragma once
// Textured triangles for SDL's renderer. SDL 2.26's software renderer reads
// outside memory drawing a textured triangle some hundreds of pixels across
// (sooner the larger its texture), and at picture scale 2 a quarter of the
// screen is that large. On that renderer triangles are cut into pieces at
// most kLargestSide output pixels across before they are drawn, which
// samples the picture the same way (the pieces share the triangle's affine
// map). Two triangles making an axis-aligned rectangle, as a quad in fan
// order (a b c, a c d) with its picture upright, are left whole: SDL copies
// those as rectangles.
#include <SDL.h>

#include <vector>

namespace SoftwareGeometry {
constexpr float kLargestSide = 256;

// Draws `triangles` (three vertices each) with `texture` (null: coloured).
void Draw(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Vertex>& triangles);
// The triangles cut for output drawn at `pixelsPerUnit` pixels per
// coordinate unit (what Draw does on the software renderer).
std::vector<SDL_Vertex> Cut(const std::vector<SDL_Vertex>& triangles, float pixelsPerUnit);
}  // namespace SoftwareGeometry
