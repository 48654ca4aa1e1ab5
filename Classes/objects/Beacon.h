#pragma once

#include "objects/AlienFleet.h"

namespace game {

/// A laser cannon on an edge of the screen. It shoots without pause at the fleet nearest to its own height.
class Beacon : public Node {
public:
    enum class Side { Left, Right };

    Beacon(Side side, float y, std::vector<AlienFleet*> fleets);

    Sprite& laserSprite;
    bool laserInFlight = false;

    void UpdateBeacon();

private:
    void restLaser();
    void hitFleets();
    void chooseTarget();
    bool isInRange(const AlienFleet& fleet) const;
    void shootAt(const Sprite& ship);
    void endShot();

    Sprite& cannonSprite_;
    std::vector<AlienFleet*> fleets_;
    const AlienFleet* target_ = nullptr;
    float inward_; ///< 1 on the left edge, -1 on the right.
    float muzzle_; ///< The muzzle's x, from the cannon's.
};

} // namespace game
