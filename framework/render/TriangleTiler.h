#pragma once
// Turns textured triangles into SDL vertices whose texture coordinates stay
// within 0-1, as SDL's geometry drawing requires. In repeat mode a triangle is
// cut along the picture's tile edges and each piece is moved into the first
// tile; in clamp mode coordinates are clamped.
#include <SDL.h>

#include <vector>

struct TileCorner {
    float x, y;        // screen position
    float r, g, b, a;  // colour 0-1
    float u, v;        // texture position, 1 = one picture width / height
};

class TriangleTiler {
public:
    void Clear() { out_.clear(); }
    void Add(const TileCorner& a, const TileCorner& b, const TileCorner& c, bool repeatU, bool repeatV);
    // A quad in fan order. A parallelogram whose colours and texture
    // coordinates change evenly across it (any rectangle made by
    // CreateVertsFromRect) is cut whole, so that no seam can open along its
    // diagonal between the pieces of its two triangles; any other quad is
    // cut as its two triangles.
    void AddQuad(const TileCorner& a, const TileCorner& b, const TileCorner& c, const TileCorner& d, bool repeatU,
                 bool repeatV);
    const std::vector<SDL_Vertex>& Vertices() const { return out_; }

private:
    // A convex polygon of up to four corners.
    void AddConvex(const TileCorner* corners, int count, bool repeatU, bool repeatV);
    void Emit(const TileCorner& c, float du, float dv);
    std::vector<SDL_Vertex> out_;
};
