// Lays a loose grid of small, almost weightless rocks of random sizes, which the hero and the stones push aside.

#include "objects/RockBelt.h"

#include "engine/Random.h"

namespace game {

namespace {

struct RockSize {
    const char* picture;
    // Of the outline alone; the picture is shown at its own size.
    float scale;
};

constexpr RockSize small{"bump_ast_small.png", 0.2f};
constexpr RockSize medium{"bump_ast_medium.png", 0.5f};
constexpr RockSize large{"bump_ast_large.png", 0.6f};

// Corners at full size, relative to the body's origin; a small rock turns 45.5 into 9.1. Eight is
// the most that addPolygon() has room for.
constexpr std::array<Vec2, 8> outline{
    {{13.5f, -48}, {45.5f, 14}, {43.5f, 39}, {17.5f, 59}, {-10.5f, 53}, {-46.5f, -14}, {-44.5f, -38}, {-19.5f, -59}}};

} // namespace

RockBelt::RockBelt(b2World& world, Vec2 origin, int perRow, int rows) {
    // Drawn once for the whole belt, so its rows and columns stay even.
    const Vec2 spacing{randomWhole(60, 100), randomWhole(60, 100)};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < perRow; ++column)
            addRock(world, origin + Vec2{spacing.x * static_cast<float>(column), spacing.y * static_cast<float>(row)});
}

void RockBelt::addRock(b2World& world, Vec2 at) {
    const double draw = randomUnit();
    // One draw serves both tests: 0.2 gives a small rock, 0.45 a medium one and 0.6 already a
    // large one.
    const RockSize& size = draw < 0.3 ? small : draw < 0.6 ? medium : large;
    Actor& rock = *rocks_.emplace_back(&add<Actor>(size.picture));
    rock.setPosition(at).setTag(rockTag);
    addPolygon(rock.embody(world, b2_dynamicBody), outline, size.scale, {.density = 1e-7f});
}

} // namespace game
