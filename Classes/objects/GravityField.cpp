// A band of syrup that brakes what flies through it, with its veil and its haze laid along the band's slant.

#include "objects/GravityField.h"

namespace game {

GravityField::GravityField(Vec2 at, Vec2 scale, float rotation) : Sprite("gravity_field2.png") {
    setPosition(at).setScale(scale.x, scale.y).setRotation(rotation);
    setOpacity(50);
    add<Sprite>("gravity_field_edge.png").setPosition(size().centre());
}

void GravityField::addVeil(Node& parent) const {
    // The haze lies along the picture's diagonal from lower left to upper right, which a band turned anticlockwise
    // follows; one turned clockwise takes its mirror image.
    const Size box = boundingBox().size;
    Sprite& veil = parent.add<Sprite>("gravity_field_veil.png");
    veil.setPosition(position())
        .setScale(box.width / veil.width() * (rotation() > 0 ? -1 : 1), box.height / veil.height())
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
