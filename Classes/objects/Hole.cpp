// A black or white hole in its space's look, whirling and pulling, whose body only senses the hero for the level to
// carry it across.

#include "objects/Hole.h"

#include "objects/Tags.h"

namespace game {
namespace {

constexpr float sensorRadius = 96;
constexpr Pull holePull{.reach = INFINITY, .force = 3};

const char* holePicture(Hole::Kind kind, Space space) {
    const bool black = kind == Hole::Kind::Black;
    switch (space) {
    case Space::Void: return black ? "blackhole.png" : "whitehole.png";
    case Space::Turbulent: return black ? "blackhole_red.png" : "whitehole_red.png";
    case Space::Solar: break;
    }
    return black ? "solar_blackhole.png" : "solar_whitehole.png";
}

} // namespace

Hole::Hole(Kind kind, Space space, b2World& world, Vec2 at) : Actor(holePicture(kind, space)), kind(kind) {
    setPosition(at).setScale(0.4f);
    coupling.spin = usualSpin;
    if (kind == Kind::Black)
        coupling.angle = Coupling::Angle::BodyLeadsMirrored;
    addCircle(embody(world, b2_kinematicBody), sensorRadius, {.sensor = true});
}

void Hole::DetectionCollisionWithZib(const Contact& contact) const {
    if (const Actor* other = contact.opposite(*this); other && other->tag() == tags::hero)
        applyPull(holePull, *body, *other->body);
}

} // namespace game
