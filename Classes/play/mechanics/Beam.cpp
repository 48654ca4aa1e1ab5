// Puts a radiation beam in a level, still or moving, and electrocutes the hero it touches unless a raised shield holds
// it off for the level's grace.

#include "play/mechanics/Beam.h"

#include "play/Level.h"

namespace game {
namespace {

/// Kept on the shield, because the grace that one beam starts holds for the others too.
constexpr const char* graceTimer = "UpdateShield";
constexpr Vec2 shieldRecoil{-1, -1}; ///< Newtons.

} // namespace

Beam::Def Beam::sweeping(Vec2 from) {
    return {.at = from, .route = shuttle(from - Vec2{300, 0}, {view().visibleArea().right() / 2 + 700, from.y})};
}

Beam::Beam(Level& level, const Def& def)
    : Mechanic(level), radiation(level.stage.add<Radiation>(def.tag, def.rotation, &level.world, def.at, def.length)),
      shieldGrace_(def.shieldGrace ? def.shieldGrace : level.rules.beams.shieldGrace) {
    radiation.setZ(def.z);
    if (def.routeDelay > 0)
        after(def.routeDelay, [this, route = def.route] { radiation.travel(route); });
    else
        radiation.travel(def.route);
    if (def.orbit)
        radiation.RotateRadiationsInCircle(def.orbit->centre, def.orbit->radius, def.orbit->seconds);
    if (def.turn)
        radiation.turn(def.turn->seconds, def.turn->angle);
    if (def.spin) {
        radiation.coupling.angle = Coupling::Angle::BodyLeads;
        radiation.coupling.spin = def.spin;
    }
}

void Beam::afterStep() {
    shieldWasUp_ = level_.shield.isUp();
}

void Beam::touching(const Contact& contact) {
    if (!contact.joins(level_.hero, radiation))
        return;
    b2Body& hero = *level_.hero.body;
    halt(hero);
    if (shieldAbsorbsHit())
        shove(hero, shieldRecoil);
    else
        level_.ending.BurnZib({level_.rules.beams.sound, level_.rules.beams.burstDelay});
}

bool Beam::shieldAbsorbsHit() {
    if (!shieldGrace_)
        return false;
    zibshield& shield = level_.shield;
    if (shieldWasUp_) {
        shield.popBubble();
        shield.startCooldown(graceTimer, *shieldGrace_);
    }
    return shield.isPending(graceTimer);
}

} // namespace game
