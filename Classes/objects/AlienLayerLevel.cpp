// Puts an alien together, torso, arms and gun, and runs its life: a shot every few seconds, a grab for a hero that
// comes near, and no fire at a hero that has shrunk.

#include "objects/AlienLayerLevel.h"

namespace game {
namespace {

constexpr const char* randomMoves = "RandomMovementBothArms";
constexpr float secondsBetweenShots = 3;
constexpr float secondsToCatch = 1;
constexpr float smallestTargetScale = 0.5f;

Actor& addTorso(Node& alien, b2World& world, Vec2 at) {
    Actor& torso = alien.add<Actor>("full_body.png");
    torso.setPosition(at).setTag(AlienLayerLevel::torsoTag).setZ(1);
    addCircle(torso.embody(world, b2_staticBody), (torso.width() - 30) / 2, {});
    for (const char* picture : {"upper_body.png", "lower_body.png"})
        alien.add<Sprite>(picture).setPosition(at).setZ(3);
    return torso;
}

} // namespace

// The torso must be built before the arms, which take their flank and shoulder from its position
// and size. Members are initialised in the order of their declaration, so keep alienSprite first
// there.
AlienLayerLevel::AlienLayerLevel(b2World& world, Vec2 at, AlienType type, float topY, Actor& hero)
    : alienSprite(addTorso(*this, world, at)), rightArm(add<AlienArm>(AlienArm::Side::Right, world, alienSprite)),
      leftArm(add<AlienArm>(AlienArm::Side::Left, world, alienSprite)),
      gun(add<AlienGun>(at, type == AlienType::FastHunter ? 1550.0f : 550.0f, topY)), type_(type), hero_(hero) {
    gun.setZ(4);
    every("ShootLaser", {.interval = secondsBetweenShots}, [this] { ShootLaser(); });
    startRandomMoves();
}

void AlienLayerLevel::updateAlien(Vec2 gatePosition) {
    halted_ = false;
    // Kept for the shot timer, which fires at the target of the latest tick.
    target_ = aimsAtHero() ? hero_.position() : gatePosition;
    gun.LocateZib(target_);

    // Must be measured before hasHeroInReach, which only compares this stored value with the
    // reach.
    zibDistance_ = distance(alienSprite.position(), hero_.position());
    if (hasHeroInReach()) {
        // Wandering would go on sending the hands to random places while the chase pushes them.
        cancel(randomMoves);
        leftArm.chase(*hero_.body);
        rightArm.chase(*hero_.body);
    } else if (!isPending(randomMoves)) {
        startRandomMoves();
    }
    rightArm.updateRope();
    leftArm.updateRope();
}

void AlienLayerLevel::startRandomMoves() {
    every(randomMoves, {.interval = 1}, [this] {
        // The timer already runs from construction, but moves nothing until the first updateAlien.
        if (halted_)
            return;
        rightArm.wander();
        leftArm.wander();
    });
}

void AlienLayerLevel::ShootLaser() {
    const bool heroIsTiny = std::min(hero_.scaleX(), hero_.scaleY()) < smallestTargetScale;
    // The gun is called even when the shot is not allowed, since it also notes whether the target
    // is below. A hero scaled to exactly 0.5 is still shot at.
    gun.ShootLaser(target_, !heroIsTiny && (type_ == AlienType::Sentry || target_.y > alienSprite.y()));
}

void AlienLayerLevel::WeldAlienToHand(Actor& hand) {
    // The jam doubles as the mark of a catch, so a second hand that touches the hero adds no
    // second weld.
    if (std::exchange(gun.jammed, true))
        return;
    b2WeldJointDef weld;
    // Box2D stops joined bodies from colliding unless told otherwise.
    weld.collideConnected = true;
    weld.Initialize(hero_.body, hand.body, hand.body->GetPosition());
    // Box2D allows no new joint during a world step, so this must not be called from inside a
    // contact callback.
    hand.body->GetWorld()->CreateJoint(&weld);
    after(secondsToCatch, [this] { zibCaught_ = true; });
}

void AlienLayerLevel::dwindle() {
    // The parts stand in the level's coordinates, so scaling alone would draw them to its origin.
    if (!hasActions())
        run(act::sequence({act::together({act::scaleTo(1, 0), act::moveTo(1, alienSprite.position())}),
                           act::call([this] { remove(); })}));
}

void AlienLayerLevel::vanish() {
    // Box2D destroys a body's joints with it, so the ropes and any weld to the hero go too. Call
    // updateAlien no more after this, as it needs the hands' bodies.
    rightArm.destroyBodies();
    leftArm.destroyBodies();
    alienSprite.disembody();
    gun.laser.setVisible(false);
    // A running dwindle removes the node itself at its end.
    if (!hasActions())
        remove();
}

} // namespace game
