#pragma once

#include "objects/Actor.h"

namespace game {

/// A faint red band that brakes whatever flies through it. It has no body: it acts within its bounding box.
class GravityField : public Sprite {
public:
    /// `rotation` is in degrees, clockwise.
    GravityField(Vec2 at, Vec2 scale, float rotation = 0);

    /// Unscaled.
    static Size pictureSize() { return GravityField{{}, {1, 1}}.size(); }
    /// The red haze that marks a field. It stretches to the right from where it is put.
    static Node& addHaze(Node& parent, Vec2 from, float scale, float rotation = 0);

    bool DetectCollision(const Actor& hero) const { return hero.boundingBox().intersects(boundingBox()); }

    /// A turned field acts throughout its upright box; this shows where that ends.
    void addVeil(Node& parent) const;
};

} // namespace game
