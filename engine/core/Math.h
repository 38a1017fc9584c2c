/*
 * Supplies the value arithmetic for layout, hit tests and colours, and the matrix maths that
 * carries points between spaces. Rect is built from Vec2 and Size, and Transform maps Vec2 points.
 * Transforms chain from right to left, so the one applied first stands on the right. Equality is
 * exact throughout, with no tolerance for rounding.
 */
#pragma once
// Plain value types shared by the whole engine: points, sizes, rectangles,
// colours and the 2D affine transform used for node-to-parent mapping.
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: dividing by 0 gives infinities or NaN.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

// The origin is the corner with the smallest x and y as long as the size is not negative. Rect(10,
// 20, 30, 40) ends at (40, 60) and has its middle at (25, 40). With a negative width maxX falls
// below minX, and containsPoint is false for every point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }
    // Edges included, as a touch on the border of a box counts as inside.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersects(const Rect& o) const {
        // Two boxes miss each other only if one ends strictly before the other begins on some
        // axis. Spans 0..10 and 10..20 share an edge and so count as intersecting.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// 8-bit colours.
struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3& o) const { return !(*this == o); }
};

// The default is opaque white; a colour given without alpha is opaque as well.
struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4& o) const { return !(*this == o); }
};

// Float colour (0..1 per channel), as the draw node takes it.
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

namespace colors {
inline constexpr Color3 White{255, 255, 255};
inline constexpr Color3 Black{0, 0, 0};
inline constexpr Color3 Yellow{255, 255, 0};
}  // namespace colors

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Transform {
    // The defaults form the identity, which is why identity() and the fallback in inverse() can
    // return {}.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static constexpr Transform identity() { return {}; }
    // With a = d = 2 and tx = 10, the point (3, 4) maps to (16, 8).
    constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (*this) after `inner`: first apply inner, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner translation passes through this matrix before the outer one is added: scale 2
        // with tx 10, after a move by 3, gives tx = 2 * 3 + 10 = 16.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                a * inner.c + c * inner.d, b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Transform inverse() const {
        const float det = a * d - b * c;
        // A transform that flattens an axis, such as a scale of 0, has no inverse. The identity is
        // returned to avoid dividing by zero, so the result does not undo the transform.
        if (det == 0.0f) return {};
        const float id = 1.0f / det;
        // The offset is the original one negated and run through the inverted matrix. For scale 2
        // and tx 10, det is 4, a becomes 0.5 and tx becomes -5, which takes 16 back to 3.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    // Axis-aligned bounds of a transformed rectangle.
    Rect applyToRect(const Rect& r) const;
};

}  // namespace engine
