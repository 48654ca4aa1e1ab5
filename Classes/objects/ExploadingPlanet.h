#pragma once

#include "objects/Actor.h"

namespace game {

/// A small, trembling planet that bursts when it is touched. Afterwards it stays in the level, unseen and inert.
class ExploadingPlanet : public Actor {
public:
    /// Planets that share a tag go off together.
    ExploadingPlanet(int tag, b2World& world, Vec2 at);

    bool hasExploded() const { return exploded_; }

    /// Bursts, and destroys the hero, if the contact is the hero's with this planet's tag.
    void DetectCollision(const Contact& contact);
    /// Bursts without harm to the hero.
    void Expload();

private:
    void ExploadePlanet();

    bool exploded_ = false;
};

} // namespace game
