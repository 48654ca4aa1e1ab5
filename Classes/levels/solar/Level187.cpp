// Five ships in crossfire, then a gap in a wall that only a shrunk hero fits through.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/StoneCannon.h"
#include "play/mechanics/Turret.h"

namespace game {

// Places two drones and an asteroid among ships, then a wall with a flask on each side of it. The
// last part works by height: shrink at h + 1200, pass the gap at h + 1400, grow again at h + 1600.
// The gates follow at h + 2200.
DECLARE_LEVEL(Level187, 187);

Level187::Level187() : Level(187, lastSolarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 2200);
    placeCoins({left + 270, h / 2 - 180}, {w - 50, h - 100}, {w / 2 - 100, h + 750}, {w / 2, h + 1400});

    addAsteroid({.at = {w / 2 - 200, h + 850}});
    place<PullingDrone>({.at = {w / 2, bottom + 450}, .tag = PullingDrone::plainTag, .z = 1});
    place<PullingDrone>({.at = {w / 2 + 200, h}, .tag = PullingDrone::plainTag, .z = 1});

    // The ships face each other in pairs at h - 1000 and h - 500. The fifth, on the left at h, has
    // no partner.
    place<Fleet>({.at = {w / 2 - 300, h - 1000}, .z = 1});
    place<Fleet>({.at = {w / 2 - 200, h - 500}, .z = 1});
    place<Fleet>({.at = {w / 2 - 300, h}, .z = 1});
    place<Fleet>({.at = {w / 2 + 300, h - 1000}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 200, h - 500}, .fires = Fleet::leftward, .z = 1});
    place<Turret>({Turret::onRight, h - 400});
    place<StoneCannon>({.y = h - 600});

    place<Mine>({.at = {w / 2 - 100, h + 400}, .z = 1});
    place<Beam>({.at = {w / 2 + 350, h + 900}, .rotation = 40, .z = 1});
    place<BlazingSun>({.at = {w / 2 - 300, h + 1900}});

    place<Potion>({.at = {w / 2, h + 1200}, .amount = 0.4f});
    // The halves end at w / 2 - 80 and w / 2 + 80, a gap 160 wide. Both flasks and the last coin
    // sit at w / 2, so moving the gap means moving them too.
    place<FixedBarrier>(FixedBarrier::flat({w / 2 - 600, h + 1400}, (w + 100) / 2, w / 2 - 80));
    place<FixedBarrier>(FixedBarrier::flat({w / 2 + 600, h + 1400}, (w + 100) / 2, w / 2 + 80));
    place<Potion>({.at = {w / 2, h + 1600}, .kind = Potion::Kind::Grows, .amount = 0.4f});
}

} // namespace game
