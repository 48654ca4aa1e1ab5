// Where a level's next and skip buttons lead, across the gaps and ends of each space's numbering, and what skipping
// costs: nothing for the first few levels, and less early on than later.

#include "hud/LevelOrder.h"

#include "app/LevelId.h"

namespace game {
namespace {

constexpr int lastFreeSkip = 5;
constexpr int lastCheapSkip = 40;

constexpr Destination toLevel(int level) {
    return {Destination::Kind::Level, level};
}

} // namespace

Destination destinationAfter(int level) {
    switch (level) {
    case 40: // The Void 40
    case 70: // Turbulent Space 30
        return {Destination::Kind::StarMap};
    case 90: // the Solar System has no level 21
        return toLevel(92);
    case 129: // Solar System 59
    case 189: // Solar System 79
        return toLevel(LevelId::finalLevel);
    case 149: // The Void's last level leads back to its first
    case 1099: return toLevel(1);
    case 169: // and so does Turbulent Space's
        return toLevel(41);
    case LevelId::finalLevel: return {};
    default: return LevelId::fromGlobal(level) ? toLevel(level + 1) : Destination{};
    }
}

int skipPrice(int level) {
    if (level <= lastFreeSkip)
        return 0;
    return level <= lastCheapSkip ? 50 : 100;
}

} // namespace game
