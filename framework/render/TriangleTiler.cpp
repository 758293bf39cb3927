#include "framework/render/TriangleTiler.h"

#include "framework/render/BlendMode.h"

#include <algorithm>
#include <cmath>

namespace {
// More tiles than this under one triangle are not drawn as tiles (it would
// cost more than the picture is worth); the triangle is clamped instead.
constexpr long kMaxTiles = 4096;

// A convex polygon cut from a triangle by up to four edges has at most seven
// corners.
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
}  // namespace

void TriangleTiler::Emit(const TileCorner& c, float du, float dv) {
    SDL_Vertex v;
    v.position = {c.x, c.y};
    v.color = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    v.tex_coord = {clamp01(c.u - du), clamp01(c.v - dv)};
    out_.push_back(v);
}

void TriangleTiler::Add(const TileCorner& a, const TileCorner& b, const TileCorner& c, bool repeatU, bool repeatV) {
    const float minU = std::min({a.u, b.u, c.u}), maxU = std::max({a.u, b.u, c.u});
    const float minV = std::min({a.v, b.v, c.v}), maxV = std::max({a.v, b.v, c.v});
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
        Emit(a, du, dv);
        Emit(b, du, dv);
        Emit(c, du, dv);
        return;
    }
    Polygon triangle, rowPiece, scratch, piece;
    triangle.corner[0] = a;
    triangle.corner[1] = b;
    triangle.corner[2] = c;
    triangle.count = 3;
    for (long j = v0; j < v1; ++j) {
        const float top = static_cast<float>(j), bottom = static_cast<float>(j + 1);
        if (repeatV) {
            clip(triangle, scratch, false, top, 1);
            clip(scratch, rowPiece, false, bottom, -1);
        } else {
            rowPiece = triangle;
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
