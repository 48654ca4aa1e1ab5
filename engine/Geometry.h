#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

/// A point or a direction. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
constexpr float radians(float inDegrees) {
    return inDegrees * (std::numbers::pi_v<float> / 180);
}
constexpr float degrees(float inRadians) {
    return inRadians * (180 / std::numbers::pi_v<float>);
}

/// The unit vector at that many degrees, anticlockwise from the x axis.
inline Vec2 unitAt(float angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    constexpr Vec2 topRight() const { return {right(), top()}; }

    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
};

/// Where the two lie over each other; empty, at a corner of both, where they do not.
constexpr Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 low{a.left() > b.left() ? a.left() : b.left(), a.bottom() > b.bottom() ? a.bottom() : b.bottom()};
    const Vec2 high{a.right() < b.right() ? a.right() : b.right(), a.top() < b.top() ? a.top() : b.top()};
    return {low, {high.x > low.x ? high.x - low.x : 0, high.y > low.y ? high.y - low.y : 0}};
}

/// The least rectangle that holds both; either alone where the other is empty.
constexpr Rect enclosing(const Rect& a, const Rect& b) {
    if (a.size.width <= 0 || a.size.height <= 0)
        return b;
    if (b.size.width <= 0 || b.size.height <= 0)
        return a;
    const Vec2 low{a.left() < b.left() ? a.left() : b.left(), a.bottom() < b.bottom() ? a.bottom() : b.bottom()};
    const Vec2 high{a.right() > b.right() ? a.right() : b.right(), a.top() > b.top() ? a.top() : b.top()};
    return {low, {high.x - low.x, high.y - low.y}};
}

/// A rectangle of a picture's texels, as picture files and sprite sheets give it: from the top-left corner, y down.
/// Scene points use `Rect`, whose y points up; being a type of its own, neither is read as the other.
struct TexelRect {
    Vec2 origin; ///< The top-left corner.
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y; }
    constexpr float bottom() const { return origin.y + size.height; }

    constexpr bool operator==(const TexelRect&) const = default;
};

/// Maps p to (a p.x + c p.y + tx, b p.x + d p.y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr bool operator==(const Affine&) const = default;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    /// A transform that flattens the plane has no inverse; the result then maps every point far away.
    Affine inverse() const;
    /// The smallest upright rectangle round the image of `rect`.
    Rect bounds(const Rect& rect) const;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color&) const = default;
};

} // namespace engine
