// The rift that jumps somewhere new every few seconds, out of reach until its first jump.

#include "objects/VoidHole.h"

#include "engine/Random.h"

namespace game {
namespace {

constexpr float riftRadius = 96;
constexpr float jumpSeconds = 9;

} // namespace

VoidHole::VoidHole(b2World& world, float heightRange) : heightRange_(heightRange) {
    const Size window = view().windowSize();
    setPosition({-window.width, -window.height}).setScale(0.7f);
    addCircle(embody(world, b2_kinematicBody), riftRadius, {.sensor = true});
    every("HoleSchedular", {.interval = jumpSeconds}, [this] { HoleSchedular(); });
}

void VoidHole::HoleSchedular() {
    const float x = randomBetween(0, view().windowSize().width);
    const float y = randomBetween(0, heightRange_);
    log("X: %f Y: %f", x, y);
    run(act::animate(assets().animation("spiral_anim.plist", "voidhole%d.png", 3, 1.33f)));
    setPosition({x, y});
    moveBodyTo({x, y});
}

} // namespace game
