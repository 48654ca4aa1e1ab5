// A zigzag of six asteroids, under the crossfire of six aliens.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Boulder.h"

namespace game {

// Enters level 109 in the catalogue and builds a climb with a longer pan and its own drain, both
// set before the gates are placed.
DECLARE_LEVEL(Level109, 109);

Level109::Level109() : Level(109, solarRules()) {
    rules.opening.panMargin = h + 30;
    rules.hero.tagsThatFreeSpin = {1, 2, 3, 4, 5, 6};
    rules.drain = 25;

    placeGates(h + 3000);
    placeCoins({left + 70, h / 2 - 180}, {w - 50, h / 2 + 100}, {w / 2 + 100, h + 650}, {w - 30, h + 150});

    addAsteroid({.at = {w / 2, bottom + 450}});
    addAsteroid({.at = {w - 200, h / 2 + 500}, .reach = 3});
    addAsteroid({.at = {left + 200, h + 400}, .reach = 3});
    addAsteroid({.at = {w - 200, h + 800}, .reach = 3});
    addAsteroid({.at = {left + 200, h + 1200}, .reach = 3});
    addAsteroid({.at = {w / 2, h + 2100}, .reach = 3});

    // Each sentry stands on one edge and aims 200 past the other, so its line of fire crosses the
    // full width. The aim drops further for each higher sentry: 50 for the first, from h - 100 to
    // h - 150, and 650 for the last.
    const auto sentry = [](Vec2 at, Vec2 aim) { return Aliens::Alien{at, AlienType::Sentry, aim}; };
    place<Aliens>({.aliens = {
                       sentry({left, h - 100}, {w + 200, h - 150}),
                       sentry({w, h + 400}, {left - 200, h + 150}),
                       sentry({left, h + 800}, {w + 200, h + 450}),
                       sentry({w, h + 1200}, {left - 200, h + 750}),
                       sentry({left, h + 1600}, {w + 200, h + 1050}),
                       sentry({w, h + 2000}, {left - 200, h + 1350}),
                   }});
    // A row of five rocks, 100 apart, from left + 200 to left + 600.
    for (const float x : {200.0f, 300.0f, 400.0f, 500.0f, 600.0f})
        place<Boulder>({.at = {left + x, h / 2 + 200}, .knocks = false});
}

} // namespace game
