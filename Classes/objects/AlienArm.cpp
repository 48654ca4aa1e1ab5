// Swings an alien's hand on its rope: wandering at rest, reaching for a hero that comes near, and never crossing to the
// other arm's side.

#include "objects/AlienArm.h"

#include "engine/Random.h"

namespace game {
namespace {

constexpr int rightHandTag = 755;
constexpr int leftHandTag = 756;
constexpr float restingReach = 170;
constexpr float wanderRange = 100;
constexpr float chaseStrength = 20;
/// Metres within which a hand turns back to face a hero that it cannot follow.
constexpr float facingDistance = 10;

} // namespace

AlienArm::AlienArm(Side side, b2World& world, const Node& torso)
    : hand(add<Actor>(side == Side::Right ? "right_hand.png" : "left_hand.png")), outward_(static_cast<float>(side)),
      flank_(torso.position() + Vec2{outward_ * torso.width() / 2, 0}),
      shoulder_(flank_ + Vec2{-outward_ * 42, torso.height() / 4 - 10}) {
    hand.setPosition(flank_ + Vec2{outward_ * (restingReach - hand.width() / 2), hand.height() / 2});
    hand.setTag(side == Side::Right ? rightHandTag : leftHandTag).setZ(1);
    rope_ = &add<VRope>(shoulder_, hand.position());

    addCircle(hand.embody(world, b2_dynamicBody), hand.width() / 6, {});
    hand.body->SetFixedRotation(true);
    anchorBody_ = &makeBody(world, b2_staticBody, shoulder_);
    addCircle(*anchorBody_, 0, {});

    b2DistanceJointDef rope;
    rope.Initialize(anchorBody_, hand.body, anchorBody_->GetPosition(), hand.body->GetPosition());
    rope.minLength = 0;
    world.CreateJoint(&rope);
}

void AlienArm::wander() {
    const float out = wanderRange * randomBetween(0, 1);
    const float up = wanderRange * randomBetween(-1, 1);
    hand.run(act::moveTo(1, flank_ + Vec2{outward_ * out, up}));
    // Each hand's picture already points to its own side.
    hand.run(act::rotateTo(1, -outward_ * degrees(std::atan2(up, out))));
}

void AlienArm::chase(const b2Body& hero) {
    b2Vec2 towards = hero.GetWorldCenter() - hand.body->GetWorldCenter();
    const float alongAxes = std::abs(towards.x) + std::abs(towards.y);
    const float gap = towards.Normalize();
    if (gap == 0)
        return;

    const b2Vec2 outwards{outward_ * std::abs(towards.x), towards.y};
    const float strength = chaseStrength * alongAxes * radiusOf(hero);
    hand.body->ApplyForceToCenter(strength * outwards, true);

    const float slope = degrees(std::atan(outwards.y / outwards.x));
    const bool turnsBack = towards.x * outward_ <= 0 && gap < facingDistance;
    hand.setRotation(turnsBack ? slope + 180 : -slope);
}

void AlienArm::updateRope() {
    rope_->updateWithPoints(shoulder_, toPoints(hand.body->GetPosition()));
}

void AlienArm::destroyBodies() {
    hand.disembody();
    anchorBody_->GetWorld()->DestroyBody(std::exchange(anchorBody_, nullptr));
}

} // namespace game
