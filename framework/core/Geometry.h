/*
 * Small value types that the rest of the framework copies and compares freely. Their operators
 * work component by component and return new values. Nothing is checked or normalised on
 * construction, so a rectangle keeps its edges exactly as given.
 */
#pragma once
// Plain value types for positions, rectangles and colours.

struct TVec2 {
    float x = 0, y = 0;
    TVec2() = default;
    TVec2(float x_, float y_) : x(x_), y(y_) {}
    TVec2 operator+(const TVec2& o) const { return {x + o.x, y + o.y}; }
    TVec2 operator-(const TVec2& o) const { return {x - o.x, y - o.y}; }
    TVec2 operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison with no tolerance: results that differ by a rounding step are unequal, and
    // NaN equals nothing.
    bool operator==(const TVec2& o) const { return x == o.x && y == o.y; }
};

struct TVec3 {
    float x = 0, y = 0, z = 0;
    TVec3() = default;
    TVec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    TVec3 operator+(const TVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    TVec3 operator-(const TVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    bool operator==(const TVec3& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct TPoint {
    int x = 0, y = 0;
    TPoint() = default;
    TPoint(int x_, int y_) : x(x_), y(y_) {}
    bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
};

// Edges in pixels; right and bottom are exclusive.
struct TRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    TRect() = default;
    TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // bottomRight is the exclusive corner, one past the last pixel on both axes.
    TRect(const TPoint& topLeft, const TPoint& bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // A rectangle from 10 to 20 holds 10 to 19, matching its width of 10, so neighbours that share
    // an edge never both contain a point. With right at or below left it contains nothing.
    bool Contains(const TPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const TRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Components 0 to 1: red, green, blue, alpha.
struct TColor {
    // Alpha starts at 1, so a default colour is opaque black, not transparent.
    float r = 0, g = 0, b = 0, a = 1;
    TColor() = default;
    TColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const TColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
