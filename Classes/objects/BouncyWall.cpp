// The two kinds of slab that fling the hero back, with the outline that matches each picture.

#include "objects/BouncyWall.h"

namespace game {

namespace {

struct WallLook {
    const char* picture;
    std::array<Vec2, 5> outline;
};

constexpr std::array<WallLook, 2> wallLooks{{
    {"wall.png", {{{-26.5f, 127}, {-27.5f, -138}, {12.5f, -112}, {27.5f, 113}, {-12.5f, 137}}}},
    {"wall1.png", {{{-25.5f, 116}, {-14.5f, -113}, {27.5f, -138}, {25.5f, 127}, {-1.5f, 130}}}},
}};

} // namespace

BouncyWall::BouncyWall(int look, b2World& world, Vec2 at, float rotation, float scale)
    : Bumper(wallLooks.at(look - 1).picture) {
    setPosition(at).setRotation(rotation).setScale(scale).setTag(usualTag);
    addPolygon(embodyTurned(world, b2_staticBody), wallLooks.at(look - 1).outline, 1.4f * scale,
               {.density = 100, .restitution = 1, .category = hazardCategory});
}

} // namespace game
