// A gravity planet that pulls the hero every tick without a tap or any energy, except while a passage holds the planets
// still, and destroys it on contact.

#include "play/mechanics/PullingPlanet.h"

#include "play/Level.h"

namespace game {

PullingPlanet::Def PullingPlanet::shortRange(Vec2 at, float force, float reach) {
    return {.at = at, .reach = reach, .force = force};
}

PullingPlanet::PullingPlanet(Level& level, const Def& def)
    : Mechanic(level), planet(level.stage.add<GravityPlanet>(def.look, def.tag, &level.world, def.at)), def_(def) {
    planet.coupling.spin = def.turn.value_or(level.rules.idleSpin);
}

void PullingPlanet::beforeStep() {
    if (std::ranges::any_of(level_.mechanics(), &Mechanic::pausesPlanets))
        return;
    applyPull({def_.reach, def_.force, def_.offset}, *planet.body, *level_.hero.body);
}

void PullingPlanet::touching(const Contact& contact) {
    if (contact.joins(level_.hero, planet))
        level_.ending.BurnZib({.sound = "explosion.ogg"});
}

} // namespace game
