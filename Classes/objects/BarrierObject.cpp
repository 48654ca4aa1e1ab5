// The dented rock that bounces everything off it, built from two convex halves since Box2D takes no polygon with a
// dent.

#include "objects/BarrierObject.h"

namespace game {

namespace {

// A polygon must be convex and have at most eight corners, so the outline is cut in two, from its dent.
constexpr std::array<Vec2, 6> leftHalf{
    {{14.3f, 8}, {-18.9f, 40.5f}, {-31.3f, 38.7f}, {-36.9f, 27}, {-38.7f, -26}, {-30.6f, -40.5f}}};
constexpr std::array<Vec2, 6> rightHalf{
    {{14.3f, 8}, {-30.6f, -40.5f}, {20, -40.1f}, {37.7f, -30.6f}, {38, -3.4f}, {29.5f, 9}}};

} // namespace

BarrierObject::BarrierObject(Kind kind, int tag, b2World& world, Vec2 at, float rotation) : Bumper("barrier.png") {
    setPosition(at).setRotation(rotation).setTag(tag);
    coupling.spin.reset();
    embodyTurned(world, kind == Kind::Loose ? b2_dynamicBody : b2_kinematicBody);
    for (const auto& half : {leftHalf, rightHalf})
        addPolygon(*body, half, 1.3f, {.density = 0.01f, .restitution = 1});
}

void BarrierObject::SetMassandRestitutionOfTheObject(float restitution) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetRestitution(restitution);
}

} // namespace game
