// Two ships drift up towards two flasks, and a ship that meets one shrinks to nothing but fires on.

#include "levels/Families.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Lays out level 119: two drones, two ships and two flasks in bubbles under a shared tag. Each
// flask has a tick handler that compares its box with that of each ship; where they overlap, the
// flask is removed and the ship dwindles.
DECLARE_LEVEL(Level119, 119);

Level119::Level119() : Level(119, solarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 800);
    placeCoins({w / 2 - 150, h / 2 - 180}, {w / 2, h / 2 + 200}, {w - 100, h + 200}, {w / 2 - 100, h + 500});

    place<PullingDrone>({.at = {w / 2, h / 2 - 200}});
    place<PullingDrone>({.at = {w / 2 + 200, h + 300}});

    place<Fleet>({.at = {100, h / 2 + 300}, .z = -100});
    place<Fleet>({.at = {w - 100, h / 2}, .fires = Fleet::leftward, .z = -100});

    const int linked = freshTag();
    for (const Vec2 at : {Vec2{w / 2 + 150, h / 2 + 300}, Vec2{w / 2 - 100, h - 100}}) {
        Flask& flask = place<Potion>({.at = at, .tag = linked, .inBubble = true}).flask;
        // Fleet::allIn runs once, as the handler is built, and not on each tick. The ships
        // therefore have to be placed above this loop to be found.
        place<OneOff>({.earlyTick = [fleets = Fleet::allIn(*this), &flask] {
            for (AlienFleet* fleet : fleets) {
                if (!fleet->shipSprite.boundingBox().intersects(flask.boundingBox()))
                    continue;
                flask.RemoveObject();
                fleet->dwindle();
            }
        }});
    }
}

} // namespace game
