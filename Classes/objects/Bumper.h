#pragma once

#include "app/Player.h"
#include "objects/Actor.h"

namespace game {

/// A solid, springy thing that knocks when it is struck.
class Bumper : public Actor {
public:
    /// Of two bumpers that meet, only the first knocks.
    bool soundsFor(const Contact& contact) const {
        return &contact.a == this || (&contact.b == this && !dynamic_cast<const Bumper*>(&contact.a));
    }

    /// Sounds at most five times a second.
    void PlayCollisionSound() {
        if (startCooldown("knock", 0.2f))
            playSound("cheese_asteroid.ogg");
    }

protected:
    using Actor::Actor;

    /// Makes the body, turned as the picture is.
    b2Body& embodyTurned(b2World& world, b2BodyType type) {
        embody(world, type).SetTransform(toMetres(position()), -radians(rotation()));
        return *body;
    }
};

} // namespace game
