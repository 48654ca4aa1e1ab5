// A cannon on the screen's edge that keeps firing at the alien ship nearest its own height and wears it down, so that
// its beam is the hazard the hero must cross.

#include "objects/Beacon.h"

#include "objects/Effects.h"

namespace game {

namespace {

/// To a ship's health of 100, in every tick in which the beam lies over it.
constexpr float damage = 5;
/// How much less than half a screen above or below the cannon a ship is still in range.
constexpr float rangeMargin = 200;

} // namespace

Beacon::Beacon(Side side, float y, std::vector<AlienFleet*> fleets)
    : laserSprite(add<Sprite>("laser.png")), cannonSprite_(add<Sprite>("shooting_cannon.png")),
      fleets_(std::move(fleets)), inward_(side == Side::Left ? 1 : -1) {
    const Rect visible = view().visibleArea();
    const float edge = side == Side::Left ? visible.left() : visible.right();
    muzzle_ = inward_ * (cannonSprite_.width() - 80) + (side == Side::Left ? visible.left() : 0);

    cannonSprite_.setAnchor({0.1f, 0.6f}).setScaleX(inward_);
    cannonSprite_.setPosition({edge + inward_ * cannonSprite_.width() / 2, y - 15});
    auto& mount = add<Sprite>("shooting_cannon_rock.png");
    mount.setPosition({edge + inward_ * mount.width() / 2, y}).setScaleX(inward_);
    laserSprite.setScale(0.1f, 1.3f).setZ(-1);
    restLaser();
}

void Beacon::UpdateBeacon() {
    if (!laserInFlight)
        restLaser();
    hitFleets();
    chooseTarget();
    if (!target_)
        return;
    if (isInRange(*target_)) {
        shootAt(target_->shipSprite);
        return;
    }
    target_ = nullptr;
    endShot();
    cannonSprite_.run(act::rotateTo(inward_ > 0 ? 1 : 2, 0));
}

void Beacon::restLaser() {
    const float rotation = cannonSprite_.rotation();
    laserSprite.setRotation(rotation);
    laserSprite.setPosition(cannonSprite_.position() + Vec2{muzzle_, std::tan(radians(-rotation)) * muzzle_});
}

void Beacon::hitFleets() {
    const Rect beam = laserSprite.boundingBox();
    for (AlienFleet* fleet : fleets_) {
        if (beam.intersects(fleet->shipSprite.boundingBox())) {
            fleet->SetShipHealth(fleet->GetShipHealth() - damage);
            addBurst(*this, "boom.plist", laserSprite.position()).setScale(0.3f);
        }
    }
}

void Beacon::chooseTarget() {
    float nearest = std::numeric_limits<float>::infinity();
    for (const AlienFleet* fleet : fleets_) {
        const float gap = std::abs(fleet->shipSprite.y() - cannonSprite_.y());
        if (isInRange(*fleet) && gap < nearest) {
            nearest = gap;
            target_ = fleet;
        }
    }
}

bool Beacon::isInRange(const AlienFleet& fleet) const {
    const Vec2 toShip = fleet.shipSprite.position() - cannonSprite_.position();
    return toShip.x * inward_ > 0 && std::abs(toShip.y) < view().windowSize().height / 2 - rangeMargin;
}

void Beacon::shootAt(const Sprite& ship) {
    const Vec2 along = (ship.position() - cannonSprite_.position()) * inward_;
    cannonSprite_.setRotation(-degrees(std::atan2(along.y, along.x)));

    // By the ship as it is drawn: measured on the unscaled picture, every shot would stop short of it.
    const Vec2 aim{ship.x() - inward_ * (ship.boundingBox().size.width / 2 - 50), ship.y()};
    if (!std::exchange(laserInFlight, true))
        laserSprite.run(act::moveTo(inward_ > 0 ? 0.3f : 0.5f, aim));
    // A shot that set off for a nearer ship never gets as far as this one, and must not hang there.
    if ((laserSprite.x() - aim.x) * inward_ >= 0 || !laserSprite.hasActions())
        endShot();
}

void Beacon::endShot() {
    laserInFlight = false;
    laserSprite.stopActions();
    restLaser();
}

} // namespace game
