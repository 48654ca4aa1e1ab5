// Draws one picture or sheet frame as a node, the form that nearly everything seen in play takes.

#include "engine/scene/Sprite.h"

#include "engine/render/Assets.h"
#include "engine/scene/Director.h"

namespace engine {

Sprite::Sprite() : Sprite(SpriteFrame{}) {}

Sprite::Sprite(std::string_view file) : Sprite(director().assets().picture(file)) {}

Sprite::Sprite(const SpriteFrame& frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(frame);
}

Sprite& Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    setSize(frame.size);
    return *this;
}

void Sprite::draw(Canvas& canvas, const Affine& toScene, float opacity) const {
    canvas.drawFrame(frame_, size(), toScene, {color(), opacity, blend_});
}

} // namespace engine
