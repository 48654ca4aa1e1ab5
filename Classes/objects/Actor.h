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

/// A sprite with a Box2D body that knows it. The actor owns its body, which goes with it or before it, so that no body
/// is left in the world to name an actor that is gone: the steps, the sync and the walk of contacts find only live
/// actors. Its world must outlive it, as a level's outlives its stage.
class Actor : public Sprite {
    b2Body* body_ = nullptr;

public:
    using Sprite::Sprite;
    ~Actor() override;

    /// The actor of a body, or null for bare bodies such as gate posts and fixed barriers.
    static Actor* of(b2Body& body);

    /// Null for things that are only shown, and once the body has gone. Only the actor sets it, so that no body is
    /// ever let go of while it still names the actor.
    b2Body* const& body = body_;
    Coupling coupling;

    /// Gives the actor a body, as yet without fixtures, at its own position.
    b2Body& embody(b2World& world, b2BodyType type);
    /// Takes the body out of its world now, with its joints and contacts; the picture stays.
    void disembody();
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
