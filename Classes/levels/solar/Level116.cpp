// Two planets stop the fleet's fire. A rock blasts a planet, and with it a ship that is close.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Lays out level 116 around one ship and two mines whose planets block its fire. Handlers tie them
// together: a contact can blow up a planet and the ship with it, and a planet stops blocking when
// it has exploded, when the run is over or, for the lower one, when the second passage swallows
// something. The handlers run after the constructor has returned, so they hold on to the placed
// objects.
DECLARE_LEVEL(Level116, 116);

Level116::Level116() : Level(116, solarRules()) {
    placeGates(h + 3000);
    placeCoins({w / 2 - 200, h / 2 - 180}, {w / 2, h + 550}, {50, h + 2100}, {w / 2 - 200, h + 1200});

    place<PullingDrone>({.at = {w / 2, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2, h + 400}});
    place<PullingDrone>({.at = {w / 2 - 300, h + 2000}});

    for (const float x : {w / 2 - 300, w / 2 - 150, w / 2})
        place<Boulder>(Boulder::lively({x, h / 2 + 100}, Boulder::Turning::Idly));
    for (const float x : {w / 2 - 250, w / 2 - 50, w / 2 + 100})
        place<Boulder>(Boulder::lively({x, h + 800}, Boulder::Turning::Idly));

    // Both mines come before the ship, whose blockers need the addresses of their planets.
    Mine& lower = place<Mine>({.at = {w - 300, h + 1000}, .z = 1});
    Mine& upper = place<Mine>({.at = {w - 300, 2 * h + 500}, .z = 1});
    Fleet& ship = place<Fleet>(
        {.at = {w - 50, h + 700}, .fires = Fleet::leftward, .blockers = {&lower.planet, &upper.planet}, .z = -100});
    // One handler per planet. The pointer is captured by value because the loop variable is gone
    // when the handler runs; ship is itself a reference, so its capture leads to the placed Fleet.
    for (ExploadingPlanet* planet : {&lower.planet, &upper.planet})
        place<OneOff>({.touching = [planet, &ship](const Contact& contact) {
            if (contact.joins(planet->tag(), BarrierObject::usualTag)) {
                // Measured now, not from the layout. Between the placement points the lower planet
                // is 250 across and 300 along y from the ship, about 391 apart, so from there the
                // blast would spare it.
                if (distance(ship.fleet.shipSprite.position(), planet->position()) <= 300)
                    ship.fleet.explode();
                planet->Expload();
            }
            // Outside the tag test, so a planet that went off for another reason is also dropped
            // at the next contact.
            if (planet->hasExploded())
                ship.stopBlocking(*planet);
        }});
    // Once the run is decided the planets stop shielding, and the fleet's fire passes them.
    place<OneOff>({.lateTick = [this, &lower, &upper, &ship] {
        if (!ending.isOver())
            return;
        ship.stopBlocking(lower.planet);
        ship.stopBlocking(upper.planet);
    }});

    // Disarming alone would leave the planet as a blocker, so both are undone together. The upper
    // mine stays as it is.
    const auto disarmLowerPlanet = [&lower, &ship] {
        lower.armed = false;
        ship.stopBlocking(lower.planet);
    };
    place<HolePassage>(
        {.black = {w / 2 - 300, h - 300}, .white = {w / 2 + 250, h + 50}, .push = {{-1.5f, 1}}, .blackZ = -100});
    place<HolePassage>({.black = {w / 2 - 300, h + 1200},
                        .white = {w / 2 + 250, 2 * h + 100},
                        .push = {{-3, 2}},
                        .blackZ = -100,
                        .onSwallow = disarmLowerPlanet});

    place<Aliens>({.aliens = {{.at = {left + 200, exitY() - 400}, .type = AlienType::Sentry, .burnsHero = false}},
                   .grip = Aliens::Grip::None,
                   .gateHealth = true});
}

} // namespace game
