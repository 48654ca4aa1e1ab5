// Lets the rift roam below the exit, and shrinks away a hero that it touches, shield and all, before the lost panel.

#include "play/mechanics/RoamingVoid.h"

#include "app/Player.h"
#include "play/Level.h"

namespace game {
namespace {

constexpr float gapBelowExit = 100;
constexpr float vanishSeconds = 0.3f;
constexpr float vanishedPanelDelay = 1.1f;

} // namespace

RoamingVoid::RoamingVoid(Level& level, const Def& def)
    : Mechanic(level), hole(level.stage.add<VoidHole>(level.world, level.exitY() - gapBelowExit)) {
    hole.setZ(-1);
    hole.coupling.spin = def.turn;
}

void RoamingVoid::touching(const Contact& contact) {
    if (!contact.joins(level_.hero, hole) || !level_.ending.lose(vanishSeconds + vanishedPanelDelay))
        return;
    log("Collision with Void Hole");
    playSound("blackhole.ogg");
    for (Node* victim : level_.heroAndShield()) {
        // Fresh from a white hole it is still growing, and would grow back.
        victim->stopActions();
        victim->run(act::scaleTo(vanishSeconds, 0));
    }
    after(vanishSeconds, [this] { EnterVoidHole(); });
}

void RoamingVoid::EnterVoidHole() {
    level_.hero.stopThrust();
    playSound("zibmovesoutofwhitehole.ogg");
}

} // namespace game
