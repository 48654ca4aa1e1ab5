#pragma once

#include "objects/Actor.h"

namespace game {

/// A large bubble that drifts from side to side, slowly rising, and keeps a hero that touches it for good.
/// It starts out of sight on the left.
class BubbleTrap : public Actor {
public:
    BubbleTrap(int tag, float startY, b2World& world);

    /// Gives the bubble one push along its way, and catches the hero if this contact is theirs.
    void UpdateBubbleTrap(const Contact& contact);
    bool getTrappedState() const { return trapped_; }

private:
    bool movingRight_ = true;
    bool trapped_ = false;
};

} // namespace game
