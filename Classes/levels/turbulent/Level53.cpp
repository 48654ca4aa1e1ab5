#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

DECLARE_LEVEL(Level53, 53);

// A ladder of five asteroids up the right, past two beams.
Level53::Level53() : Level(53, holeTurbulentRules()) {
    rules.camera.zones = true;
    rules.hero.circlesBlockTeleport = false;
    rules.coinIconOpens = 54;

    placeGates(h + (tallPhone ? 1730.0f : 1700.0f));
    placeCoins({w - 50, h / 2 - 300}, {w / 2 + 100, h + 600}, {w / 2 + 100, h + 1060}, {w / 2 - 200, h + 1430});

    addAsteroid({.at = {w / 2 + 200, bottom + 400}, .picture = 2, .force = 1.75f});
    addAsteroid({.at = {w / 2 + 300, h / 2 + 400}, .picture = 2, .reach = 3, .force = 3});
    addAsteroid({.at = {w / 2 + 250, h + 500}, .picture = 2, .reach = 3, .force = 2});
    addAsteroid({.at = {w / 2 + 250, h + 1000}, .picture = 2, .force = 2, .blocksTeleport = false});
    addAsteroid({.at = {w / 2 - 250, h + 1300}, .picture = 2, .force = 2, .blocksTeleport = false});

    place<HolePassage>({.black = {w / 2 - 50, h / 2 - 20},
                        .white = {w / 2 + 300, h + 120},
                        .push = {{2, 3}, 1.1f},
                        .delay = 0.1f,
                        .pausesPlanets = true});
    place<PullingPlanet>({.at = {left - 500, h}, .reach = 1.5f, .force = 0.4f}).planet.setZ(2);
    place<Beam>({.at = {w / 2 - 50, h}, .rotation = 90});
    place<Beam>({.at = {w / 2 + 300, h / 2 + 150}});
}

} // namespace game
