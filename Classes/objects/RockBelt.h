#pragma once

#include "objects/Actor.h"

namespace game {

/// A loose grid of small, almost weightless rocks of random sizes, which anything can push aside.
/// It needs no mechanic: a level just adds it to its stage.
class RockBelt : public Node {
public:
    static constexpr int rockTag = 9090;

    /// `origin` is the place of the lower left rock.
    RockBelt(b2World& world, Vec2 origin, int perRow, int rows);

    /// In the order of their making.
    const std::vector<Actor*>& getAllObjects() const { return rocks_; }

private:
    void addRock(b2World& world, Vec2 at);

    std::vector<Actor*> rocks_;
};

} // namespace game
