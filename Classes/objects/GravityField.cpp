#include "objects/GravityField.h"

namespace game {

GravityField::GravityField(Vec2 at, Vec2 scale, float rotation) : Sprite("gravity_field2.png") {
    setPosition(at).setScale(scale.x, scale.y).setRotation(rotation);
    setOpacity(50);
    add<Sprite>("gravity_field_edge.png").setPosition(size().centre());
}

void GravityField::addVeil(Node& parent) const {
    const Size box = boundingBox().size;
    parent.add<Sprite>(frame())
        .setPosition(position())
        .setScale(box.width / width(), box.height / height())
        .setOpacity(40)
        .setZ(z() - 1);
}

Node& GravityField::addHaze(Node& parent, Vec2 from, float scale, float rotation) {
    return parent.add<ParticleSystem>("gravity_field_red.plist", ParticleSpace::Grouped)
        .setPosition(from)
        .setScale(scale)
        .setRotation(rotation)
        .setZ(1);
}

} // namespace game
