#pragma once
// 2D affine transform as a 3x3 matrix acting on column vectors (x, y, 1).
#include "framework/core/Geometry.h"

struct TMat3 {
    // Row-major: m[row][column]; the last row stays (0, 0, 1).
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    static TMat3 Identity() { return TMat3(); }
    static TMat3 Translation(float x, float y);
    static TMat3 Scaling(float sx, float sy);
    // Radians; a positive angle turns clockwise on the y-down screen.
    static TMat3 Rotation(float radians);

    TMat3 operator*(const TMat3& o) const;
    TVec2 Transform(const TVec2& p) const;
    bool Invert(TMat3& out) const;
    TVec2 GetTranslation() const { return {m[0][2], m[1][2]}; }
    void SetTranslation(float x, float y) { m[0][2] = x; m[1][2] = y; }
    bool IsIdentity() const;
};
