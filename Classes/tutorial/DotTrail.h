#pragma once

#include "Game.h"
#include "tutorial/FlightPlan.h"

namespace game {

/// The dots that mark a demonstration's path. They are laid once, and stay while the flight repeats.
class DotTrail : public Node {
public:
    enum class Ink { None, Red, White };

    /// Lays dot after dot from `start` to the first orbit, round it, up to the second and round that.
    void plot(Vec2 start, const Orbit& first, const Orbit& second);

    /// Drops dots behind the hero, a sibling of the trail, from where it now is.
    void follow(const Node& hero, Ink ink);
    /// The first try is over: no dots while the hero goes back, and then white ones.
    void DisablePicturesAdding();
    /// Stops following for good.
    void DisablePictureAddingFinally();

private:
    void addDot(Ink ink, Vec2 at);

    Ink ink_ = Ink::None;
    Vec2 lastDot_;
};

} // namespace game
