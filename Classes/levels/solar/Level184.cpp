// A belt of rocks gives cover from two ships. Flasks stand before and after the gap between two beams.

#include "levels/Families.h"
#include "objects/RockBelt.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/SlowingField.h"
#include "play/mechanics/StoneCannon.h"

namespace game {

// Builds a lower part with rocks as cover and an upper part with a gap between two beams. The belt
// is made first, because the ships are given its rocks when they are placed. Above the beams, a
// crystal throws the hero on towards the field and the gates.
DECLARE_LEVEL(Level184, 184);

Level184::Level184() : Level(184, lastSolarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 2600);
    placeCoins({left + 270, h / 2 - 180}, {w / 2 + 50, h - 200}, {w / 2, h + 650}, {w / 2 + 30, h + 1850});

    addAsteroid({.at = {w / 2, bottom + 450}});
    addAsteroid({.at = {w / 2, h + 1200}, .reach = 3, .crystal = Crystal{6, Crystal::Flings::OnTouch}});
    place<PullingDrone>({.at = {w / 2, h + 200}, .tag = PullingDrone::plainTag, .z = 1});

    // The reference keeps the stage's own belt, not a copy, so the rocks passed on as blockers
    // below are the ones in play.
    auto& belt = stage.add<RockBelt>(world, Vec2{w / 2 - 50, h - 500}, 3, 4);
    belt.setZ(5);
    for (const float y : {h - 800, h - 400})
        place<Fleet>({.at = {w / 2 + 350, y}, .fires = Fleet::leftward, .blockers = belt.getAllObjects(), .z = 1});
    place<StoneCannon>({.y = h - 300});

    place<Potion>({.at = {w / 2, h - 100}, .amount = 0.4f});
    // Neither beam has a route. They stand 380 to each side of the middle, in line with the flasks
    // at w / 2.
    place<Beam>({.at = {w / 2 - 380, h + 600}, .z = 1});
    place<Beam>({.at = {w / 2 + 380, h + 600}, .z = 1});
    place<Potion>({.at = {w / 2, h + 850}, .kind = Potion::Kind::Grows, .amount = 0.4f});

    place<SlowingField>({.at = {w / 2, h + 2000}, .z = -1});
    place<BlazingSun>({.at = {w / 2 + 300, h + 2400}});
}

} // namespace game
