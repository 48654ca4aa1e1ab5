#pragma once

#include "objects/Physics.h"
#include "objects/Route.h"

namespace game {

/// How a body and its picture are kept together after each step of the world.
struct Coupling {
    enum class Place { BodyLeads, PictureLeads, Apart };
    enum class Angle { BodyLeads, BodyLeadsMirrored, PictureLeads, Apart };

    /// Radians a second, anticlockwise: the idle turn of most things in space.
    static constexpr float idleSpin = 0.25f;

    Place place = Place::BodyLeads;
    Angle angle = Angle::BodyLeads;
    std::optional<float> spin = idleSpin; ///< Imposed on the body anew each tick; none leaves it its own.
};

/// A sprite with a Box2D body that knows it. The world owns the body; the actor never touches it when destroyed.
class Actor : public Sprite {
public:
    using Sprite::Sprite;

    /// The actor of a body, or null for bare bodies such as gate posts and fixed barriers.
    static Actor* of(b2Body& body);

    /// Null for things that are only shown.
    b2Body* body = nullptr;
    Coupling coupling;

    /// Gives the actor a body, as yet without fixtures, at its own position.
    b2Body& embody(b2World& world, b2BodyType type);
    /// Sends the picture along the route, and the body after it. An empty route changes nothing.
    void travel(const Route& route);
    /// Puts the body there, upright and at the speed that it has. The picture follows after the next step.
    void moveBodyTo(Vec2 point) const;

    /// Called after each step of the world.
    virtual void sync();
};

/// Two actors whose bodies touch, in Box2D's order.
struct Contact {
    Actor& a;
    Actor& b;

    bool involves(const Actor& actor) const { return &a == &actor || &b == &actor; }
    bool involves(int tag) const { return a.tag() == tag || b.tag() == tag; }
    bool joins(const Actor& one, const Actor& other) const { return involves(one) && involves(other); }
    bool joins(int oneTag, int otherTag) const {
        return (a.tag() == oneTag && b.tag() == otherTag) || (a.tag() == otherTag && b.tag() == oneTag);
    }
    /// What `actor` touches here, or null if it is neither of the two.
    Actor* opposite(const Actor& actor) const { return &a == &actor ? &b : &b == &actor ? &a : nullptr; }
};

} // namespace game
