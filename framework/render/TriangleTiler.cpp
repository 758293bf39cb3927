#include "framework/render/TriangleTiler.h"

#include "framework/render/BlendMode.h"

#include <algorithm>
#include <cmath>

namespace {
// More tiles than this under one shape are not drawn as tiles (it would
// cost more than the picture is worth); the shape is clamped instead.
constexpr long kMaxTiles = 4096;

// A convex polygon of up to four corners cut by up to four edges has at most
// eight.
struct Polygon {
    TileCorner corner[8];
    int count = 0;
};

TileCorner lerp(const TileCorner& p, const TileCorner& q, float t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t,
            p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t, p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t};
}

// Keeps the part of `in` where sign * (coordinate - edge) >= 0.
void clip(const Polygon& in, Polygon& out, bool onU, float edge, float sign) {
    out.count = 0;
    for (int i = 0; i < in.count; ++i) {
        const TileCorner& p = in.corner[i];
        const TileCorner& q = in.corner[(i + 1) % in.count];
        const float dp = sign * ((onU ? p.u : p.v) - edge);
        const float dq = sign * ((onU ? q.u : q.v) - edge);
        if (dp >= 0) out.corner[out.count++] = p;
        if ((dp >= 0) != (dq >= 0)) out.corner[out.count++] = lerp(p, q, dp / (dp - dq));
    }
}

float clamp01(float value) { return std::min(1.0f, std::max(0.0f, value)); }

// Cut edges land a rounding error off whole pixels; SDL's software renderer
// draws rectangular pieces as whole-pixel copies and would lose a row or a
// column to an edge a hair short of it. 1/256 pixel is far below sight.
float snap(float position) { return std::round(position * 256.0f) / 256.0f; }

// a + c = b + d for every value: the quad is a parallelogram and its values
// are one plane over it, whichever diagonal splits it.
bool isEvenParallelogram(const TileCorner& a, const TileCorner& b, const TileCorner& c, const TileCorner& d) {
    auto even = [](float pa, float pb, float pc, float pd) {
        const float scale = std::max({1.0f, std::fabs(pa), std::fabs(pb), std::fabs(pc), std::fabs(pd)});
        return std::fabs((pa + pc) - (pb + pd)) <= 1e-4f * scale;
    };
    return even(a.x, b.x, c.x, d.x) && even(a.y, b.y, c.y, d.y) && even(a.u, b.u, c.u, d.u) &&
           even(a.v, b.v, c.v, d.v) && even(a.r, b.r, c.r, d.r) && even(a.g, b.g, c.g, d.g) &&
           even(a.b, b.b, c.b, d.b) && even(a.a, b.a, c.a, d.a);
}
}  // namespace

void TriangleTiler::Emit(const TileCorner& c, float du, float dv) {
    SDL_Vertex v;
    v.position = {snap(c.x), snap(c.y)};
    v.color = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    v.tex_coord = {clamp01(c.u - du), clamp01(c.v - dv)};
    out_.push_back(v);
}

void TriangleTiler::Add(const TileCorner& a, const TileCorner& b, const TileCorner& c, bool repeatU, bool repeatV) {
    const TileCorner corners[3] = {a, b, c};
    AddConvex(corners, 3, repeatU, repeatV);
}

void TriangleTiler::AddQuad(const TileCorner& a, const TileCorner& b, const TileCorner& c, const TileCorner& d,
                            bool repeatU, bool repeatV) {
    if (isEvenParallelogram(a, b, c, d)) {
        const TileCorner corners[4] = {a, b, c, d};
        AddConvex(corners, 4, repeatU, repeatV);
        return;
    }
    Add(a, b, c, repeatU, repeatV);
    Add(a, c, d, repeatU, repeatV);
}

void TriangleTiler::AddConvex(const TileCorner* corners, int count, bool repeatU, bool repeatV) {
    float minU = corners[0].u, maxU = corners[0].u, minV = corners[0].v, maxV = corners[0].v;
    for (int k = 1; k < count; ++k) {
        minU = std::min(minU, corners[k].u);
        maxU = std::max(maxU, corners[k].u);
        minV = std::min(minV, corners[k].v);
        maxV = std::max(maxV, corners[k].v);
    }
    long u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (repeatU) {
        u0 = static_cast<long>(std::floor(minU));
        u1 = std::max(static_cast<long>(std::ceil(maxU)), u0 + 1);
    }
    if (repeatV) {
        v0 = static_cast<long>(std::floor(minV));
        v1 = std::max(static_cast<long>(std::ceil(maxV)), v0 + 1);
    }
    const bool oneTile = u1 - u0 == 1 && v1 - v0 == 1;
    if (oneTile || (u1 - u0) * (v1 - v0) > kMaxTiles) {
        const float du = static_cast<float>(oneTile ? u0 : 0), dv = static_cast<float>(oneTile ? v0 : 0);
        for (int k = 1; k + 1 < count; ++k) {
            Emit(corners[0], du, dv);
            Emit(corners[k], du, dv);
            Emit(corners[k + 1], du, dv);
        }
        return;
    }
    Polygon shape, rowPiece, scratch, piece;
    std::copy(corners, corners + count, shape.corner);
    shape.count = count;
    for (long j = v0; j < v1; ++j) {
        const float top = static_cast<float>(j), bottom = static_cast<float>(j + 1);
        if (repeatV) {
            clip(shape, scratch, false, top, 1);
            clip(scratch, rowPiece, false, bottom, -1);
        } else {
            rowPiece = shape;
        }
        if (rowPiece.count < 3) continue;
        for (long i = u0; i < u1; ++i) {
            const float left = static_cast<float>(i), right = static_cast<float>(i + 1);
            if (repeatU) {
                clip(rowPiece, scratch, true, left, 1);
                clip(scratch, piece, true, right, -1);
            } else {
                piece = rowPiece;
            }
            if (piece.count < 3) continue;
            const float du = repeatU ? left : 0, dv = repeatV ? top : 0;
            for (int k = 1; k + 1 < piece.count; ++k) {
                Emit(piece.corner[0], du, dv);
                Emit(piece.corner[k], du, dv);
                Emit(piece.corner[k + 1], du, dv);
            }
        }
    }
}
