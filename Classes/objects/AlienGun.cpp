// Aims the cannon in an alien's mouth at the hero and fires its one beam to the screen's edge and back to a stub that
// still kills.

#include "objects/AlienGun.h"

#include "app/Utils.h"

namespace game {
namespace {

constexpr float stubScale = 0.1f;
constexpr float beamScale = 0.5f;
constexpr float beamThickness = 0.6f;
/// The barrel's picture points down its diagonal.
constexpr float barrelAngle = 45;
constexpr float beyondEdge = 10;

} // namespace

AlienGun::AlienGun(Vec2 centre, float speed, float topY)
    : laser(add<Sprite>("laser.png")), centre_(centre), speed_(speed), topY_(topY),
      cannonSlice_(add<Sprite>("cannon_slice.png")), cannonBase_(add<Sprite>("base.png")),
      cannonSprite_(add<Sprite>("cannon.png")) {
    cannonBase_.setPosition(centre - Vec2{0, 13});
    // The barrel and its slice turn about their top left corner, where the picture's diagonal
    // begins, so the mouth end stays put as they swing.
    cannonSprite_.setAnchor({0, 1}).setPosition(centre - Vec2{0, 15});
    cannonSlice_.setAnchor({0, 1}).setPosition(cannonSprite_.position()).setZ(-1);
    laser.setPosition(cannonBase_.position()).setScale(stubScale, beamThickness);
}

void AlienGun::LocateZib(Vec2 target) {
    // During an upward flight the barrel holds still, because the beam copies its angle below and
    // would otherwise twist off its path.
    if ((!laserInFlight_ && !jammed) || lastTargetBelow_)
        cannonSprite_.setRotation(-directionOf(target) - barrelAngle);
    cannonSlice_.setRotation(cannonSprite_.rotation());
    laser.setRotation(cannonSprite_.rotation() + barrelAngle);
}

void AlienGun::ShootLaser(Vec2 target, bool allowed) {
    // Noted before the early return, so a call that fires nothing still tells LocateZib whether
    // the barrel may turn.
    lastTargetBelow_ = target.y < centre_.y;
    if (!allowed || laserInFlight_ || jammed)
        return;
    const Vec2 end = endOfShot(target);
    const float seconds = Utils::getTimefromSpeedAndDistance(speed_, distance(centre_, end));
    laser.run(act::moveTo(seconds, end)).run(act::scaleTo(seconds, beamScale, beamThickness));
    laserInFlight_ = true;
    // Only this timer ends the flight, even for a beam that destroyLaser has halted, so the next
    // shot waits out the full time.
    after(seconds + 0.1f, [this] { AllowShootingLaser(); });
}

void AlienGun::destroyLaser() {
    constexpr float seconds = 0.1f;
    if (!startCooldown("squeezing", seconds))
        return;
    // The flight's own scaling must end first, or it would work against the squeeze.
    laser.stopActions();
    laser.run(act::scaleTo(seconds, 0, 1));
}

void AlienGun::AllowShootingLaser() {
    laser.setPosition(cannonBase_.position()).setScaleX(stubScale);
    laserInFlight_ = false;
}

float AlienGun::directionOf(Vec2 target) const {
    // The reversed vector gives (-180, 180], and the half turn added makes it (0, 360]: a target
    // straight up gives -90 + 180 = 90, one level on the right gives 360.
    return degrees(std::atan2(centre_.y - target.y, centre_.x - target.x)) + 180;
}

Vec2 AlienGun::endOfShot(Vec2 target) const {
    const Vec2 aim = target - centre_;
    if (aim.y <= 0 || aim.y == std::abs(aim.x))
        return target;
    // A steep shot meets the top first. From (300, 200) with an aim of (100, 400) and topY 1000
    // the factor is 800 / 400 = 2, so it ends at (500, 1000).
    if (aim.y > std::abs(aim.x))
        return centre_ + aim * ((topY_ - centre_.y) / aim.y);
    // Here |aim.x| exceeds a positive aim.y, so the division below is never by zero.
    const float edge = aim.x > 0 ? view().visibleArea().size.width + beyondEdge : -beyondEdge;
    return centre_ + aim * ((edge - centre_.x) / aim.x);
}

} // namespace game
