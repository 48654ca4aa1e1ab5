// Applies a power-up that the player spends or picks up: the magnet, the drag, double reach, unlimited energy, the
// teleport and the shield.

#include "play/PowerUps.h"

#include "app/Utils.h"
#include "objects/Effects.h"
#include "play/Level.h"

namespace game {
namespace {

constexpr const char* teleportBurst = "teleport_start.plist";
constexpr float teleportSeconds = 0.5f;
/// Whatever its name, double gravity makes asteroids reach this many times as far, and pull no harder.
constexpr float boostedReach = 5;

} // namespace

void PowerUps::grant(PowerUp powerUp) {
    // The gravity reverser and the frost bomb can be spent, but change nothing.
    switch (powerUp) {
    case PowerUp::Magnet: magnet.start(); break;
    case PowerUp::Drag: dragArmed_ = true; break;
    case PowerUp::DoubleGravity: level_.gravity.reachMultiplier = boostedReach; break;
    case PowerUp::UnlimitedGravity: level_.energy.unlimited = true; break;
    case PowerUp::Teleport: teleportArmed_ = true; break;
    case PowerUp::Shield: shieldWaiting_ = true; break;
    case PowerUp::GravityReverser:
    case PowerUp::SunFreeze:
    case PowerUp::None: break;
    }
}

void PowerUps::tick() {
    // A second shield waits for the first to pop.
    if (shieldWaiting_ && !level_.shield.isUp()) {
        shieldWaiting_ = false;
        level_.shield.ActivateBubble();
    }
    grant(Utils::GetClickedItemType());
    Utils::setClickedItemType(PowerUp::None);
    magnet.tick();
}

void PowerUps::touchBegan(Vec2 point) {
    if (level_.ending.isOver() || std::ranges::any_of(level_.mechanics(), &Mechanic::holdsHero))
        return;
    if (teleportArmed_ && canTeleportTo(point))
        startTeleport(point);
    if (dragArmed_ && level_.hero.boundingBox().contains(point))
        dragging_ = true;
}

void PowerUps::touchMoved(Vec2 point) {
    if (dragging_ && !level_.ending.isOver())
        level_.hero.moveBodyTo(point);
}

void PowerUps::touchEnded() {
    if (std::exchange(dragging_, false))
        halt(*level_.hero.body);
}

bool PowerUps::canTeleportTo(Vec2 point) const {
    return !level_.gravity.blocksTeleport(point) &&
           std::ranges::none_of(level_.mechanics(), [&](const Mechanic* m) { return m->blocksTeleport(point); });
}

void PowerUps::startTeleport(Vec2 target) {
    Quorvane& hero = level_.hero;
    if (level_.rules.hero.teleportStops)
        halt(*hero.body);
    addBurst(level_.stage, teleportBurst, hero.position());
    hero.run(act::fadeOut(0.3f));
    teleportTarget_ = target;
    level_.after("PortToTappedPosition", teleportSeconds, [this] { PortToTappedPosition(); });
}

void PowerUps::PortToTappedPosition() {
    if (level_.ending.isOver())
        return;
    addBurst(level_.stage, teleportBurst, teleportTarget_);
    for (const Actor* traveller : level_.heroAndShield())
        traveller->moveBodyTo(teleportTarget_);
    level_.hero.run(act::fadeIn(1));
}

} // namespace game
