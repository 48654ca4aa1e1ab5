#pragma once

#include "objects/Actor.h"

namespace game {

/// A solid soap bubble pinned round another object. The hero's touch pops it, and it never comes back.
class Bubble : public Actor {
public:
    /// `content` must have a body.
    Bubble(int tag, Actor& content);

    /// Pops if the contact is the hero's with this bubble.
    void UpdateBubble(const Contact& contact);

private:
    void Destroyjoint();

    b2Joint* joint_;
    bool popped_ = false;
};

} // namespace game
