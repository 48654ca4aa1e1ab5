// The parts of the plane's transforms too long to stay inline: composing two, undoing one, and the upright box that a
// turned rectangle fills.

#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Affine Affine::operator*(const Affine& inner) const {
    // The inner origin is a point, so it takes this transform's shift too; the four factors below
    // carry directions and leave it out.
    const Vec2 origin = (*this)({inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        // Finite, so that a point sent through the result gives plain numbers, not the NaN or
        // infinity of dividing by zero.
        constexpr float farAway = 1e30f;
        return {0, 0, 0, 0, farAway, farAway};
    }
    // The shift is undone after the turn and scale: doubling with tx 6 inverts to a 0.5 and tx -3.
    return {.a = d / determinant,
            .b = -b / determinant,
            .c = -c / determinant,
            .d = a / determinant,
            .tx = (c * ty - d * tx) / determinant,
            .ty = (b * tx - a * ty) / determinant};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 across{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    // How far the edges reach left of and below the mapped origin. A quarter turn anticlockwise of
    // a 4 by 2 rectangle gives across (0, 4) and up (-2, 0), so the box starts 2 further left and
    // measures 2 by 4.
    const Vec2 overhang{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                        std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {(*this)(rect.origin) + overhang,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

} // namespace engine
