#pragma once

#include "objects/Actor.h"

namespace game {

/// The bubble that the shield power-up puts round the hero: a light, very springy body pinned to the hero's,
/// which strikes only hazards. It starts hidden and switched off.
class zibshield : public Actor {
public:
    explicit zibshield(Actor& hero);

    /// Raised and not yet struck.
    bool isUp() const { return up_; }

    void ActivateBubble();
    /// The shield counts as down at once, but its body goes on shielding while the bubble bursts.
    void popBubble();

private:
    void switchOff();

    Actor& hero_;
    Sprite* bubble_;
    bool up_ = false;
};

} // namespace game
