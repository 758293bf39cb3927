/*
 * Passes triangles to SDL_RenderGeometry, as they are on an accelerated renderer and cut small on
 * the software one. Draw asks RenderDevice which kind is open and gives the picture scale to Cut.
 * Cut walks the list, copies upright rectangles through whole and hands each other triangle to
 * cutTriangle, which calls itself on the halves and appends the pieces that fit to one output
 * list.
 */
#include "framework/render/SoftwareGeometry.h"

#include "framework/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

namespace {
// The comparison is exact. Corners that differ by a rounding error do not match, and the pair is
// then merely cut as two ordinary triangles.
bool samePlace(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a;
}

bool sameColour(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

// Corners p and q lie on one horizontal (or vertical) side: the same y and v
// (or x and u).
bool sameRow(const SDL_Vertex& p, const SDL_Vertex& q) {
    return p.position.y == q.position.y && p.tex_coord.y == q.tex_coord.y;
}
bool sameColumn(const SDL_Vertex& p, const SDL_Vertex& q) {
    return p.position.x == q.position.x && p.tex_coord.x == q.tex_coord.x;
}

// t[0..5] is the quad a b c, a c d of an upright rectangle in one colour.
bool isUprightRectangle(const SDL_Vertex* t) {
    // The second triangle must start at a and go on through c, which leaves t[5] as the only new
    // corner.
    if (!samePlace(t[3], t[0]) || !samePlace(t[4], t[2])) return false;
    const SDL_Vertex &a = t[0], &b = t[1], &c = t[2], &d = t[5];
    if (!sameColour(a, b) || !sameColour(a, c) || !sameColour(a, d)) return false;
    // a-b along one axis, b-c along the other, and so round.
    const bool rowFirst = sameRow(a, b) && sameColumn(b, c) && sameRow(c, d) && sameColumn(d, a);
    // Corners (0,0) (20,0) (20,10) (0,10) go row first, (0,0) (0,10) (20,10) (20,0) column first.
    // A picture turned by a quarter fits neither, because u then changes along y.
    const bool columnFirst = sameColumn(a, b) && sameRow(b, c) && sameColumn(c, d) && sameRow(d, a);
    return rowFirst || columnFirst;
}

SDL_Vertex midway(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex m;
    m.position = {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2};
    m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2};
    // Adding 1 rounds halves up: 10 and 13 give 12. The sum is an int, so 255 and 255 give 255
    // without wrapping.
    const auto mean = [](Uint8 p, Uint8 q) { return static_cast<Uint8>((p + q + 1) / 2); };
    m.color = {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b),
               mean(a.color.a, b.color.a)};
    return m;
}

float length(const SDL_Vertex& a, const SDL_Vertex& b) {
    return std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
}

// Halves the triangle across its longest side until it fits.
void cutTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float largest,
                 std::vector<SDL_Vertex>& out) {
    // The bounding box decides whether a piece fits, so a slanting side may be longer than
    // `largest`.
    const float width = std::max({a.position.x, b.position.x, c.position.x}) -
                        std::min({a.position.x, b.position.x, c.position.x});
    const float height = std::max({a.position.y, b.position.y, c.position.y}) -
                         std::min({a.position.y, b.position.y, c.position.y});
    // Not finite: nothing sensible to cut; SDL is left to refuse it.
    if (!(width <= largest && height <= largest) && std::isfinite(width) && std::isfinite(height)) {
        // Both halves use the same midpoint and keep the corner order. With a limit of 256, (0,0)
        // (400,0) (0,300) is split at (200,150) on its side of 500; the halves are still 400 wide
        // and 300 high, so each is split once more, giving four pieces that fit.
        const float ab = length(a, b), bc = length(b, c), ca = length(c, a);
        if (ab >= bc && ab >= ca) {
            const SDL_Vertex m = midway(a, b);
            cutTriangle(a, m, c, largest, out);
            cutTriangle(m, b, c, largest, out);
        } else if (bc >= ca) {
            const SDL_Vertex m = midway(b, c);
            cutTriangle(a, b, m, largest, out);
            cutTriangle(a, m, c, largest, out);
        } else {
            const SDL_Vertex m = midway(c, a);
            cutTriangle(a, b, m, largest, out);
            cutTriangle(m, b, c, largest, out);
        }
        return;
    }
    out.insert(out.end(), {a, b, c});
}
}  // namespace

std::vector<SDL_Vertex> SoftwareGeometry::Cut(const std::vector<SDL_Vertex>& triangles, float pixelsPerUnit) {
    // The limit is in output pixels but the corners are in coordinate units: at 2 pixels per unit
    // a piece may be 128 units across. `pixelsPerUnit` must be above zero.
    const float largest = kLargestSide / pixelsPerUnit;
    std::vector<SDL_Vertex> out;
    out.reserve(triangles.size());
    // Vertices that do not fill a triangle are dropped: of eight, six are used.
    const std::size_t whole = triangles.size() - triangles.size() % 3;
    for (std::size_t i = 0; i < whole;) {
        // The test reads six vertices, so it must not run on the last lone triangle. After a miss
        // the walk moves on by one triangle, so a rectangle beginning at the next one is still
        // found.
        if (i + 6 <= whole && isUprightRectangle(&triangles[i])) {
            out.insert(out.end(), triangles.begin() + static_cast<long>(i), triangles.begin() + static_cast<long>(i + 6));
            i += 6;
            continue;
        }
        cutTriangle(triangles[i], triangles[i + 1], triangles[i + 2], largest, out);
        i += 3;
    }
    return out;
}

void SoftwareGeometry::Draw(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Vertex>& triangles) {
    if (triangles.empty()) return;
    if (!RenderDevice::DrawsInSoftware()) {
        SDL_RenderGeometry(renderer, texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
        return;
    }
    const std::vector<SDL_Vertex> pieces = Cut(triangles, static_cast<float>(RenderDevice::PictureScale()));
    SDL_RenderGeometry(renderer, texture, pieces.data(), static_cast<int>(pieces.size()), nullptr, 0);
}
