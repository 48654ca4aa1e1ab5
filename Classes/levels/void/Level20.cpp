// One throw past a beam that turns like a propeller.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/OneOff.h"

namespace game {

DECLARE_LEVEL(Level20, 20);

Level20::Level20() : Level(20, beamVoidRules()) {
    rules.ending.worldAfterBurst = EndingRules::WorldAfterBurst::Runs;

    placeGates(h + 1470);
    placeCoins({100, h / 2 - 280}, {left + 250, h + 650}, {left + 200, h + 200}, {w / 2 - 200, h - 200});
    coins.all().back()->value = 5; // Red, but worth no more than the others.

    addAsteroid({.at = {left + 230, bottom + 380}, .picture = 2});
    addAsteroid({.at = {w / 2 - 200, h + 900}, .picture = 2});

    place<Beam>({.at = {w / 2, h}, .rotation = 90, .turn = Beam::Turn{.seconds = 10}});

    // The burst stops only the hero: an asteroid still held goes on using up the energy.
    const auto drainAfterBurst = [this] {
        if (ending.state() == RunState::Lost && gravity.isOn() && energy.remaining() > 0)
            energy.drain(*gravity.held()->def.drain);
    };
    place<OneOff>({.afterStep = drainAfterBurst});
}

} // namespace game
