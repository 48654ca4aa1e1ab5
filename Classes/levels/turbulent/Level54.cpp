// A slalom between slanting beams, to a white hole that fires the hero across a sweeping one.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Sets three fixed slanting beams along the climb and a moving one near its end. The passage
// starts at h + 1700 and comes out at h + 2100, so it skips the beam at h + 1800, and its push
// points straight up at the sweep at h + 2400.
DECLARE_LEVEL(Level54, 54);

Level54::Level54() : Level(54, lateTurbulentRules()) {
    rules.margins.left = rules.margins.right = 200;
    rules.beams.burstDelay = 0.1f;
    rules.coinIconOpens = 55;

    placeGates(h + 2770);
    placeCoins({w / 2, h / 2 - 100}, {w / 2 + 100, h / 2 + 300}, {w - 250, h / 2 + 470}, {w / 2, h + 2030});

    addAsteroid({.at = {w / 2, bottom + 400}, .force = 2.1f});
    addAsteroid({.at = {w / 2 - 50, h - 100}, .reach = 3, .force = 3});
    addAsteroid({.at = {w / 2 + 50, h + 900}, .reach = 3, .force = 1.2f});

    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new setting cannot go just anywhere in this list.
    place<HolePassage>({.black = {w - 200, h + 1700},
                        .white = {w / 2, h + 2100},
                        .push = {{0, 8}, 0.1f},
                        .holdsCamera = true,
                        .exitSounds = false});
    place<PullingPlanet>({.at = {w + 570, h + 300}, .reach = 1.5f, .force = 0.1f, .offset = {20, 30}});
    place<PullingPlanet>({.at = {left - 570, h + 200}, .reach = 1.5f, .force = 0.1f});

    // With w = 640 and a picture 400 wide, the beam's centre runs from -840 to 840. Up to -200 it
    // is still left of x = 0, which leaves a spell with a clear way.
    const float out = w + Radiation::pictureWidth() / 2;
    place<Beam>({.at = {left + 220, h / 2}, .rotation = -45});
    place<Beam>({.at = {w - 100, h - 250}, .rotation = 65});
    place<Beam>({.at = {w / 2 - 50, h + 1800}, .rotation = -10});
    place<Beam>({.at = {w / 2 - 50, h + 2400}, .route = sweep(h + 2400, -out, out, 5)});
}

} // namespace game
