#pragma once

#include "objects/Actor.h"

namespace game {

/// A faint band of syrup that brakes whatever flies through it. It has no body: it acts within its bounding box.
class GravityField : public Sprite {
public:
    /// `rotation` is in degrees, clockwise.
    GravityField(Vec2 at, Vec2 scale, float rotation = 0);

    /// Unscaled.
    static Size pictureSize() { return GravityField{{}, {1, 1}}.size(); }
    /// The haze that marks a field. It stretches to the right from where it is put.
    static Node& addHaze(Node& parent, Vec2 from, float scale, float rotation = 0);

    bool DetectCollision(const Actor& hero) const { return hero.boundingBox().intersects(boundingBox()); }

    /// A turned field acts throughout its upright box; this soft haze fills that box, densest along the field and
    /// fading out before the box's edges.
    void addVeil(Node& parent) const;
};

} // namespace game
