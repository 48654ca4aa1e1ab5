// Flies an alien ship up the level and fires its volleys of beams across the screen, with the beams riding unseen on
// the ship between volleys so that touching the ship is as deadly as touching a beam.

#include "objects/AlienFleet.h"

#include "app/Utils.h"
#include "objects/Effects.h"

namespace game {

namespace {

constexpr float shipScale = 0.5f;
constexpr const char* volleyTimer = "ShootLaser";
constexpr float secondsBetweenBeams = 0.2f;
constexpr float beamSeconds = 1.5f;
/// How far beyond the screen's edge a beam's flight ends.
constexpr float beamOverrun = 500;
/// Where a beam that was stopped waits for the rest of its volley.
constexpr float stoppedBeamX = -300;

} // namespace

AlienFleet::AlienFleet(Pace pace, Fires fires, Vec2 at)
    : shipSprite(add<Sprite>("alien_ship_1.png")), fires_(fires), rightEdge_(view().visibleArea().right()) {
    const bool fast = pace == Pace::Fast;
    shipSprite.setPosition(at).setScale(shipScale).setZ(10).setOpacity(200);
    shipSprite.run(act::forever(fast ? act::moveBy(2.5f, {0, 120}) : act::moveBy(5, {0, 60})));
    for (const float side : {-70.0f, 70.0f})
        shipSprite.add<ParticleSystem>("fleet_thrust.plist")
            .setPosition(shipSprite.size().centre() + Vec2{side, -165})
            .setScale(0.75f)
            .setZ(-50);

    for (Sprite*& laser : lasers_) {
        laser = &add<Sprite>("laser.png");
        laser->setPosition(at).setScaleX(0.2f).setVisible(false);
    }
    every(volleyTimer, {.interval = fast ? 3.0f : 6.0f}, [this] { ShootLaser(); });
}

void AlienFleet::ShootLaser() {
    volleyOut_ = true;
    const float endX = fires_ == Fires::Left ? -beamOverrun : rightEdge_ + beamOverrun;
    float delay = 0;
    for (Sprite* laser : lasers_) {
        laser->setVisible(dwindled_).setPosition(shipSprite.position());
        after(delay, [laser, endX] { laser->setVisible(true).run(act::moveTo(beamSeconds, {endX, laser->y()})); });
        delay += secondsBetweenBeams;
    }
}

void AlienFleet::UpdateAlienFleet(const Node& hero) {
    if (std::ranges::all_of(lasers_, [](const Sprite* laser) { return laser->x() < 0; }) ||
        std::ranges::all_of(lasers_, [this](const Sprite* laser) { return laser->x() > rightEdge_ + 100; }))
        volleyOut_ = false;

    const Rect target = hero.boundingBox();
    for (Sprite* laser : lasers_) {
        if (!volleyOut_)
            laser->setVisible(dwindled_).setPosition(shipSprite.position());
        if (laser->boundingBox().intersects(target))
            Utils::SetHasZibDestroyed(true);
    }
    if (shipHealth_ <= 0)
        explode();
}

void AlienFleet::dwindle() {
    if (!std::exchange(dwindled_, true))
        shipSprite.run(act::scaleTo(1, 0));
}

void AlienFleet::explode() {
    if (std::exchange(exploded_, true))
        return;
    addBurst(*this, "boom.plist", shipSprite.position());
    cancel(volleyTimer);
    // A drift that went on would carry the ship straight back.
    shipSprite.stopActions();
    shipSprite.setVisible(false).setPosition({-5 * rightEdge_, -1e6f});
}

void AlienFleet::DetectCollistion(const Node& blocker) {
    const Rect box = blocker.boundingBox();
    for (Sprite* laser : lasers_) {
        if (!laser->boundingBox().intersects(box))
            continue;
        // A beam that rides on the ship is back there in the next tick, and would burst in every one.
        if (laser->isVisible())
            addBurst(*this, "boom.plist", blocker.position());
        laser->stopActions();
        laser->setX(stoppedBeamX);
    }
}

} // namespace game
