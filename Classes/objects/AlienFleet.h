#pragma once

#include "Game.h"

namespace game {

/// An alien ship that drifts upward and fires volleys of five beams sideways. It has no body: between volleys the
/// beams ride unseen on the ship, and that is what makes the ship itself deadly.
class AlienFleet : public Node {
public:
    enum class Pace { Slow, Fast };
    enum class Fires { Left, Right };

    AlienFleet(Pace pace, Fires fires, Vec2 at);

    Sprite& shipSprite;

    /// One tick: ends a volley that has left the screen, hits the hero, and blows up a ship without health.
    void UpdateAlienFleet(const Node& hero);
    /// Stops the beams that meet `blocker`, a node in the fleet's own coordinates.
    void DetectCollistion(const Node& blocker);

    float GetShipHealth() const { return shipHealth_; }
    void SetShipHealth(float health) { shipHealth_ = health; }
    /// Shrinks the ship to nothing. It drifts, fires and kills as before, so its resting beams now show where it is.
    void dwindle();
    /// Takes the ship out of the level for good, in a burst.
    void explode();
    bool hasExploded() const { return exploded_; }

private:
    void ShootLaser();

    std::array<Sprite*, 5> lasers_{};
    Fires fires_;
    float rightEdge_;
    float shipHealth_ = 100;
    bool volleyOut_ = false;
    bool dwindled_ = false;
    bool exploded_ = false;
};

} // namespace game
