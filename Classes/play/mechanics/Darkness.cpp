// Darkens the screen from the start of play and lifts the darkness a little each time the hero flies through a light.

#include "play/mechanics/Darkness.h"

#include "engine/scene/ParallaxNode.h"
#include "play/Level.h"

namespace game {
namespace {

constexpr int darknessZ = 99997;

DarkSpace& coverScreen(Level& level) {
    auto& pinned = level.stage.add<ParallaxNode>();
    pinned.setZ(darknessZ);
    return pinned.place<DarkSpace>({.offset = {level.w / 2, level.h / 2}});
}

} // namespace

Darkness::Darkness(Level& level, const Def& def) : Mechanic(level), darkSpace(coverScreen(level)), lifts_(def.lifts) {
    for (const Vec2 at : def.lights) {
        lights_.push_back(&level.stage.add<ParticleSystem>("light.plist", ParticleSpace::Grouped));
        lights_.back()->setPosition(at).setZ(darknessZ + 1);
    }
}

void Darkness::earlyTick() {
    if (level_.ending.state() != RunState::Intro)
        darkSpace.Darker();
    for (ParticleSystem* light : lights_) {
        if (light->isVisible() && level_.hero.boundingBox().contains(light->position())) {
            light->setVisible(false);
            darkSpace.clearclouds();
        }
    }
}

void Darkness::afterStep() {
    if (lifts_ == Lifts::WhileExitPulls && level_.exitGate()->nearExit)
        darkSpace.ClearSpace();
}

void Darkness::levelCleared() {
    if (lifts_ == Lifts::OnClearing)
        darkSpace.ClearSpace();
}

} // namespace game
