#include "objects/GravityPlanet.h"

namespace game {
namespace {

// Scales of the ring, which closes in on the surface.
constexpr float ringWidest = 1.5f;
constexpr float ringNarrowest = 0.96f;

} // namespace

GravityPlanet::GravityPlanet(int look, int tag, b2World* world, Vec2 at)
    : Actor("gravity_planet_" + std::to_string(look) + ".png") {
    setPosition(at).setTag(tag);
    add<Sprite>("planet_ring.png")
        .setPosition(size().centre())
        .setScale(ringWidest)
        .setZ(-1)
        .run(act::loop({act::scaleTo(2, ringNarrowest), act::scaleTo(0, ringWidest)}));
    if (world)
        addCircle(embody(*world, b2_kinematicBody), width() / 2,
                  {.density = 0.002f, .friction = 1, .restitution = 0.02f, .category = hazardCategory});
}

} // namespace game
