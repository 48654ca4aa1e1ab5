#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame SpriteFrame::cut(Rect rect) const {
    if (size.width <= 0 || size.height <= 0)
        return {.size = rect.size};
    const Vec2 scale{pixels.size.width / size.width, pixels.size.height / size.height};
    const TexelRect part{pixels.origin + Vec2{rect.origin.x * scale.x, rect.origin.y * scale.y},
                         {rect.size.width * scale.x, rect.size.height * scale.y}};
    return {texture, part, rect.size, kept};
}

} // namespace engine
