// Ties a picture to its Box2D body and back, so that each step's sync and each contact find the actor, and a body never
// outlives the thing it stood for.

#include "objects/Actor.h"

#include <bit>

namespace game {

Actor* Actor::of(b2Body& body) {
    return std::bit_cast<Actor*>(body.GetUserData().pointer);
}

Actor::~Actor() {
    disembody();
}

b2Body& Actor::embody(b2World& world, b2BodyType type) {
    disembody();
    body_ = &makeBody(world, type, position());
    body_->GetUserData().pointer = std::bit_cast<std::uintptr_t>(this);
    return *body_;
}

void Actor::disembody() {
    if (b2Body* gone = std::exchange(body_, nullptr))
        gone->GetWorld()->DestroyBody(gone);
}

void Actor::travel(const Route& route) {
    if (route.empty())
        return;
    coupling.place = Coupling::Place::PictureLeads;
    run(follow(route));
}

void Actor::moveBodyTo(Vec2 point) const {
    body->SetTransform(toMetres(point), 0);
}

void Actor::sync() {
    using Place = Coupling::Place;
    using Angle = Coupling::Angle;

    if (coupling.spin)
        body->SetAngularVelocity(*coupling.spin);

    if (coupling.place == Place::PictureLeads || coupling.angle == Angle::PictureLeads)
        body->SetTransform(coupling.place == Place::PictureLeads ? toMetres(position()) : body->GetPosition(),
                           coupling.angle == Angle::PictureLeads ? -radians(rotation()) : body->GetAngle());

    if (coupling.place == Place::BodyLeads)
        setPosition(toPoints(body->GetPosition()));
    if (coupling.angle == Angle::BodyLeads)
        setRotation(-degrees(body->GetAngle()));
    else if (coupling.angle == Angle::BodyLeadsMirrored)
        setRotation(degrees(body->GetAngle()));
}

} // namespace game
