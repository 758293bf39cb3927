/*
 * Builds and combines 2D transforms. Each builder starts from the identity and sets only the cells
 * it needs. In a product the right-hand matrix acts first: (a * b).Transform(p) equals
 * a.Transform(b.Transform(p)), up to rounding.
 */
#include "framework/core/Mat3.h"

#include <cmath>

TMat3 TMat3::Translation(float x, float y) {
    TMat3 t;
    t.m[0][2] = x;
    t.m[1][2] = y;
    return t;
}

TMat3 TMat3::Scaling(float sx, float sy) {
    TMat3 t;
    t.m[0][0] = sx;
    t.m[1][1] = sy;
    return t;
}

TMat3 TMat3::Rotation(float radians) {
    TMat3 t;
    const float c = std::cos(radians), s = std::sin(radians);
    t.m[0][0] = c;
    t.m[0][1] = -s;
    t.m[1][0] = s;
    t.m[1][1] = c;
    return t;
}

TMat3 TMat3::operator*(const TMat3& o) const {
    TMat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
}

TVec2 TMat3::Transform(const TVec2& p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2], m[1][0] * p.x + m[1][1] * p.y + m[1][2]};
}

// Inverts the 2x2 part, then sends the translation back through it. Scale 2 with x offset 10 gives
// scale 0.5 and offset -(0.5 * 10) = -5. On false, out is untouched. It must not be this same
// matrix, since it is reset before m is read.
bool TMat3::Invert(TMat3& out) const {
    const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out = TMat3();
    out.m[0][0] = m[1][1] * inv;
    out.m[0][1] = -m[0][1] * inv;
    out.m[1][0] = -m[1][0] * inv;
    out.m[1][1] = m[0][0] * inv;
    out.m[0][2] = -(out.m[0][0] * m[0][2] + out.m[0][1] * m[1][2]);
    out.m[1][2] = -(out.m[1][0] * m[0][2] + out.m[1][1] * m[1][2]);
    return true;
}

bool TMat3::IsIdentity() const {
    const TMat3 id;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (m[i][j] != id.m[i][j]) return false;
    return true;
}
