#include "objects/GravityPlanet.h"

namespace game {

GravityPlanet::GravityPlanet(int look, int tag, b2World* world, Vec2 at)
    : Actor("gravity_planet_" + std::to_string(look) + ".png") {
    setPosition(at).setTag(tag);
    add<Sprite>("gravitycircle_red.png")
        .setPosition(size().centre())
        .setScale(5)
        .setZ(-1)
        .run(act::loop({act::scaleTo(2, 3.2f), act::scaleTo(0, 5)}));
    if (world)
        addCircle(embody(*world, b2_kinematicBody), width() / 2,
                  {.density = 0.002f, .friction = 1, .restitution = 0.02f, .category = hazardCategory});
}

} // namespace game
