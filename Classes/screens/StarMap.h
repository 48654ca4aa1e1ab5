#pragma once

#include "Game.h"
#include "app/LevelId.h"

namespace game {

/// The scrolling map on which the player picks a space. All three are always open.
class StarMap : public Layer {
public:
    StarMap();

private:
    /// `foreground` is the height up to which the burning planet stands in front of the chart.
    void addChart(float foreground);
    /// Returns where the space's picture stands on the chart.
    Rect addSpace(Node& chart, Space space, const char* picture, Vec2 at);
    /// Returns the height up to which it and its smoke stand in front of the chart.
    float addBurningPlanet();
    void addButton(const char* picture, float x, Callback openScene);
    void choose(Space space);

    Space chosen_ = Space::Void;
};

} // namespace game
