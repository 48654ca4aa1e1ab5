#pragma once

#include "hud/LevelHud.h"

namespace game {

class GateHealthbar;

/// The HUD of the Solar System. Its pause button is a real button, which answers at any time. In levels where aliens
/// shoot at the exit gate it also shows, and keeps, the gate's health.
class HoodLayer : public LevelHud {
public:
    explicit HoodLayer(int level);

    void AddGateHealthbar();
    /// Call once a tick for each alien, with its laser's box in the coordinates of the gate's parent.
    /// A laser over the gate wears it down, and a worn-out gate is moved out of reach. Needs the health bar.
    void UpdateGateHealth(Node& gate, const Rect& laserBox);

private:
    void addButton(const char* picture, Vec2 place, Callback action);

    GateHealthbar* gateHealthbar_ = nullptr;
    float gateHealth_ = 100;
    bool gateGone_ = false;
};

} // namespace game
