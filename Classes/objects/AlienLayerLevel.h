#pragma once

#include "objects/AlienArm.h"
#include "objects/AlienGun.h"

namespace game {

enum class AlienType {
    Hunter = 2,     ///< Shoots at a hero that is above it.
    Wrecker = 3,    ///< Shoots at a gate that is above it.
    FastHunter = 4, ///< A hunter whose beam is nearly three times as fast.
    Sentry = 5,     ///< Shoots at the gate, or the point given for it, wherever that is.
};

/// An alien. It sits in one place, fires every three seconds and, when the hero comes near, reaches for it with
/// both arms. No alien fires while the hero is tiny. Its parts stand in the coordinates of the level.
class AlienLayerLevel : public Node {
public:
    static constexpr int torsoTag = 5090;

    /// Shots aimed upward end at `topY`.
    AlienLayerLevel(b2World& world, Vec2 at, AlienType type, float topY, Actor& hero);

    Actor& alienSprite;
    AlienArm& rightArm;
    AlienArm& leftArm;
    AlienGun& gun;

    /// One tick of aiming and reaching. Until the first, the arms are still.
    void updateAlien(Vec2 gatePosition);
    /// Joins the hero to a hand for good, and jams the gun. Only the first call acts.
    void WeldAlienToHand(Actor& hand);
    /// Draws the alien down to nothing in a second. It must `vanish` before that is over.
    void dwindle();
    /// Takes the alien out of its level, with its bodies and its shots. One that dwindles is seen to the end.
    void vanish();

    /// True from a second after the weld.
    bool GetIsZibCaught() const { return zibCaught_; }
    float getAlienDistanceFromZib() const { return zibDistance_; }
    bool hasHeroInReach() const { return zibDistance_ < reach; }
    bool hasHandIn(const Rect& box) const {
        return leftArm.hand.boundingBox().intersects(box) || rightArm.hand.boundingBox().intersects(box);
    }
    const Sprite& getLaser() const { return gun.laser; }
    bool aimsAtHero() const { return type_ == AlienType::Hunter || type_ == AlienType::FastHunter; }

private:
    static constexpr float reach = 600;

    void ShootLaser();
    void startRandomMoves();

    AlienType type_;
    Actor& hero_;
    Vec2 target_;
    float zibDistance_ = 9999;
    bool halted_ = true;
    bool zibCaught_ = false;
};

} // namespace game
