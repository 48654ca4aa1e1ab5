// Cuts a piece of a frame at its own texel density, as a gate or a rope's link shows as much of its picture as fits.

#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame SpriteFrame::cut(Size part) const {
    if (size.width <= 0 || size.height <= 0)
        return {.size = part};
    const Vec2 scale{pixels.size.width / size.width, pixels.size.height / size.height};
    return {texture, {pixels.origin, {part.width * scale.x, part.height * scale.y}}, part, kept};
}

} // namespace engine
