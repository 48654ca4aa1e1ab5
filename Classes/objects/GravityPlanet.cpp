// A huge solid planet, mostly out of sight, whose pull shows as a ring that keeps closing in on it.

#include "objects/GravityPlanet.h"

namespace game {
namespace {

// Scales of the ring, the asteroids' own, which closes in on the planet whatever its size.
constexpr float ringWidest = 5;
constexpr float ringNarrowest = 3.2f;

} // namespace

GravityPlanet::GravityPlanet(int look, int tag, b2World* world, Vec2 at)
    : Actor("gravity_planet_" + std::to_string(look) + ".png") {
    setPosition(at).setTag(tag);
    add<Sprite>("gravitycircle_red.png")
        .setPosition(size().centre())
        .setScale(ringWidest)
        .setZ(-1)
        .run(act::loop({act::scaleTo(2, ringNarrowest), act::scaleTo(0, ringWidest)}));
    if (world)
        addCircle(embody(*world, b2_kinematicBody), width() / 2,
                  {.density = 0.002f, .friction = 1, .restitution = 0.02f, .category = hazardCategory});
}

} // namespace game
