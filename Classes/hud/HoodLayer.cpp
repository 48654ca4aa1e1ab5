// The Solar System's instruments: a real pause button and, where aliens shoot at the exit, the gate's health worn down
// by each hit until the gate is gone.

#include "hud/HoodLayer.h"

#include "engine/input/Menu.h"
#include "hud/GateHealthbar.h"

namespace game {
namespace {

constexpr float wearPerHit = 0.5f;
constexpr float wornOutHealth = 0.5f;
constexpr float secondsBetweenBursts = 0.25f;
constexpr const char* burstTimer = "gateBurst";

} // namespace

HoodLayer::HoodLayer(int level) : LevelHud(level, {.dialHeight = 130, .scoreSize = 60}) {
    addButton("next_solarsystem.png", coinIconPlace(), [] {}); // only the score's emblem
    addButton("pause_solarsystem.png", pauseIconPlace(), [this] {
        log("Pause Pressed");
        pause();
    });
}

void HoodLayer::addButton(const char* picture, Vec2 place, Callback action) {
    Menu& menu = add<Menu>();
    menu.setPosition(place);
    menu.addItem({picture}, std::move(action)).setScale(iconScale);
}

void HoodLayer::AddGateHealthbar() {
    gateHealthbar_ = &add<GateHealthbar>();
}

void HoodLayer::UpdateGateHealth(Node& gate, const Rect& laserBox) {
    if (!gateHealthbar_ || gateGone_ || !gate.boundingBox().intersects(laserBox))
        return;

    gateHealth_ -= wearPerHit;
    gateHealthbar_->SetProgress(gateHealth_);
    // A burst for every hit would pile up into one white blot.
    if (!isPending(burstTimer)) {
        gate.add<ParticleSystem>("boom.plist").removeWhenDone().setPosition(gate.size().centre());
        after(burstTimer, secondsBetweenBursts, [] {});
    }

    if (gateHealth_ <= wornOutHealth) {
        gateGone_ = true;
        gate.setX(5 * view().visibleArea().right());
    }
}

} // namespace game
