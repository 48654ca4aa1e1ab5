#pragma once

#include "Game.h"
#include "app/LevelId.h"

namespace game {

/// The scrolling map on which the player picks a space. All three are always open.
class StarMap : public Layer {
public:
    StarMap();

private:
    void addChart();
    void addSpace(Node& chart, Space space, const char* picture, Vec2 at);
    void addBurningPlanet();
    void addButton(const char* picture, float x, Callback openScene);
    void choose(Space space);

    Space chosen_ = Space::Void;
};

} // namespace game
