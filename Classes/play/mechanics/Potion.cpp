// Puts a flask in the hero's way, sealed in a bubble where the level says, and lets the hero's touch pop the one and
// drink the other.

#include "play/mechanics/Potion.h"

#include "play/Level.h"

namespace game {
namespace {

Flask& addFlask(Level& level, const Potion::Def& def) {
    const int tag = def.tag.value_or(level.freshTag());
    if (def.kind == Potion::Kind::Grows)
        return level.stage.add<ExpandingObject>(tag, def.amount, level.world, def.at);
    return level.stage.add<ShrikningObject>(tag, def.amount, level.world, def.at);
}

} // namespace

Potion::Potion(Level& level, const Def& def) : Mechanic(level), flask(addFlask(level, def)) {
    flask.setZ(def.z);
    if (def.inBubble)
        bubble = &level.stage.add<Bubble>(level.freshTag(), flask);
}

void Potion::touching(const Contact& contact) {
    flask.DetectContact(level_.hero, contact);
    if (bubble)
        bubble->UpdateBubble(contact);
}

} // namespace game
