// A wide zigzag through traps and turning beams; the black hole skips the middle of it, and the coins.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/DriftingTraps.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/RoamingVoid.h"

namespace game {

// Alternates asteroids between the two sides, while a roaming void, traps and beams make each
// crossing risky. The passage offers a way round: it takes the hero from h + 2100 to h + 4800,
// past the heights of every coin, which lie from h + 2800 to h + 4050.
DECLARE_LEVEL(Level138, 138);

Level138::Level138() : Level(138, darkVoidRules()) {
    rules.gates.heroZ = 7;
    rules.coinIconOpens = 139;

    placeGates(h + 6570);
    placeCoins({w / 2 + 100, h + 4050}, {w / 2, h + 3500}, {w / 2, h + 2800}, {80, h + 3000});

    addAsteroid({.at = {w / 2, bottom + 500}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {left + 200, h / 2 + 500}});
    addAsteroid({.at = {w - 200, h + 400}, .reach = 3});
    addAsteroid({.at = {left + 200, h + 1400}});
    addAsteroid({.at = {w - 200, h + 2300}});
    addAsteroid({.at = {left + 200, h + 3100}});
    addAsteroid({.at = {w - 200, h + 4000}});
    addAsteroid({.at = {left + 200, h + 4800}});
    addAsteroid({.at = {w / 2, h + 5600}});

    place<RoamingVoid>({});
    place<DriftingTraps>({.heights = {h / 2, h + 100, h + 700, h + 1500, h + 2500}});
    place<Beam>(Beam::sweeping({w / 2 - 300, h + 6000}));
    // These three turn in place at the idle rate, while the topmost beam sweeps.
    for (const float y : {h + 4000, h + 2400, h + 450})
        place<Beam>({.at = {w / 2 - 300, y}, .spin = Coupling::idleSpin});
    // The exit is level with the asteroid at the left, and the push of -3, 0 sends the hero
    // straight towards it.
    place<HolePassage>(
        {.black = {w / 2 - 100, h + 2100}, .white = {w - 150, h + 4800}, .push = {{-3, 0}, 1}, .blackZ = 1});
}

} // namespace game
