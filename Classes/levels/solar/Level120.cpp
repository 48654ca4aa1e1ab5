// Flasks in bubbles, a passage past a beam and three fleets, and a sun below the exit.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Lays out level 120: drones, two flasks, a hole passage, a sun and three fleets. One upright beam
// serves as blocker for all three fleets, so it is placed before them.
DECLARE_LEVEL(Level120, 120);

Level120::Level120() : Level(120, solarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 3000);
    placeCoins({w / 2, h / 2 - 180}, {w - 100, h - 300}, {w / 2, h + 130}, {w / 2 + 50, h + 800});

    place<PullingDrone>({.at = {w / 2 - 100, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2 + 250, h / 2 + 200}});
    place<PullingDrone>({.at = {w / 2 - 150, h + 200}});

    // This potion asks for its bubble through its definition. The next one leaves that field out,
    // and its flask is wrapped by hand in a Bubble with a tag of its own.
    place<Potion>({.at = {w / 2 - 100, h / 2 + 500}, .inBubble = true, .z = 9});
    // Nothing tells this bubble of contacts, so it never pops.
    stage.add<Bubble>(freshTag(), place<Potion>({.at = {w / 2 - 50, h + 600}, .z = 9}).flask);

    // The white hole is 150 across and 800 up from the black one, beyond the beam at h + 1200 and
    // the last ship at h + 1100.
    place<HolePassage>({.black = {w / 2 + 100, h + 1000},
                        .white = {w / 2 + 250, h + 1800},
                        .push = {{-1, 3}},
                        .shrunkScale = 0.5f,
                        .blackZ = -100});
    place<BlazingSun>({.at = {w - 150, h + 2600}});

    Actor* beam = &place<Beam>({.at = {w - 200, h + 1200}, .rotation = 90, .z = 1}).radiation;
    place<Fleet>({.at = {100, h / 2 + 300}, .blockers = {beam}, .z = -100});
    place<Fleet>({.at = {w - 50, h + 900}, .fires = Fleet::leftward, .blockers = {beam}, .z = -100});
    place<Fleet>({.at = {100, h + 1100}, .blockers = {beam}, .z = -100});
}

} // namespace game
