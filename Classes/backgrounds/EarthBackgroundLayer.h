#pragma once

#include "Game.h"

namespace game {

/// The turning Earth, with the clouds that circle it and the planets passed on the way down.
class EarthBackgroundLayer : public Node {
public:
    EarthBackgroundLayer();

private:
    void addPlanets();
    void addEarth(Vec2 centre);
};

} // namespace game
