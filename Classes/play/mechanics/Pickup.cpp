// A free magnet or teleport lying in the level, taken by the hero that flies over it and applied as if spent.

#include "play/mechanics/Pickup.h"

#include "play/Level.h"

namespace game {

Pickup::Pickup(Level& level, const Def& def)
    : Mechanic(level), icon(level.stage.add<Sprite>(def.kind == Kind::Magnet ? "magnet.png" : "power_icon_6.png")),
      kind_(def.kind) {
    icon.setPosition(def.at).setScale(kind_ == Kind::Magnet ? 0.5f : 0.7f).setZ(2);
}

void Pickup::earlyTick() {
    if (level_.ending.isOver() || !icon.isVisible() || !level_.hero.boundingBox().contains(icon.position()))
        return;
    if (kind_ == Kind::Magnet) {
        takeMagnet();
    } else {
        level_.powerUps.grant(PowerUp::Teleport);
        icon.setVisible(false);
    }
}

void Pickup::takeMagnet() {
    if (level_.powerUps.magnet.isRunning())
        return;
    level_.powerUps.grant(PowerUp::Magnet);
    icon.run(act::together({act::fadeOut(0.6f), act::rotateBy(0.7f, 720), act::moveTo(0.3f, level_.hero.position())}));
}

} // namespace game
