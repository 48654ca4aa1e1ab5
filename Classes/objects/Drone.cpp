// A drone that pulls the hero like an asteroid while on, darkening as its charge runs down and flying off for good when
// it is empty.

#include "objects/Drone.h"

#include "app/Player.h"
#include "engine/Random.h"

namespace game {

namespace {

struct Vent {
    Vec2 offset;
    float rotation;
};

constexpr std::array<Vent, 5> vents{
    {{{150, 60}, 65}, {{15, 150}, 0}, {{-145, 60}, 300}, {{-95, -140}, 215}, {{140, -90}, 120}}};

struct Warning {
    int charge;
    Color tint;
};

constexpr std::array<Warning, 3> warnings{{{200, {100, 20, 40}}, {100, {150, 20, 40}}, {50, {255, 20, 40}}}};

} // namespace

Drone::Drone(int tag, b2World& world, Vec2 at) : Actor("drone.png") {
    setPosition(at).setScale(0.7f).setTag(tag);
    // Untinted, and wider than the drone, whose width is its body's: it keeps the edge in sight as the drone darkens.
    add<Sprite>("drone_halo.png").setPosition(size().centre()).setZ(-1);
    for (const Vent& vent : vents)
        add<ParticleSystem>("drone_smoke.plist")
            .setPosition(size().centre() + vent.offset)
            .setRotation(vent.rotation)
            .setZ(-5);
    addCircle(embody(world, b2_kinematicBody), (width() - 140) / 2, {});
}

void Drone::DroneTapped() {
    tapped = true;
    sound_ = playSound("gravitysound.ogg");
}

void Drone::DroneNotTapped() {
    audio().stopEffect(sound_);
    tapped = false;
    charge_ = fullCharge;
}

void Drone::UpdateDrone(b2Body& hero) {
    if (!tapped)
        return;
    --charge_;
    applyPull({}, *body, hero);
    for (const Warning& warning : warnings)
        if (charge_ == warning.charge)
            run(act::tintTo(0.5f, warning.tint));
    if (charge_ <= 0)
        body->SetLinearVelocity(b2Vec2{randomWhole(200, 220), randomWhole(100, 115)});
}

} // namespace game
