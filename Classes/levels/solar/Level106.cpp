// A rock slides from side to side. Knocked upward, it blasts the planet that covers the black hole.

#include "levels/Families.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/OneOff.h"

namespace game {

// Enters level 106 in the catalogue and ties a rock to an exploding planet through a OneOff, whose
// earlyTick both checks them for overlap and keeps the rock moving.
DECLARE_LEVEL(Level106, 106);

Level106::Level106() : Level(106, solarRules()) {
    placeGates(h + 1200);
    placeCoins({w / 2, h / 2 - 180}, {w - 250, h / 2 + 150}, {w / 2, 2 * h - 400}, {w - 250, h - 200});

    addAsteroid({.at = {w / 2 + 150, h / 2 - 200}});

    ExploadingPlanet& planet = place<Mine>({.at = {w - 250, h - 200}, .z = 1}).planet;
    place<HolePassage>(
        {.black = {w - 200, h - 100}, .white = {w / 2 - 250, exitY() - 500}, .push = {{1, 0.5f}}, .blackZ = -100});
    // Starting at x 0 puts the rock on the left edge, so the edge test below sends it off to the
    // right.
    Actor& rock =
        place<Boulder>({.at = {0, h / 2 + 200}, .rotation = 0, .turning = Boulder::Turning::Idly, .knocks = false})
            .rock;

    place<OneOff>({.earlyTick = [this, &planet, &rock] {
        if (planet.boundingBox().intersects(rock.boundingBox()))
            planet.Expload();
        // Only the sideways speed is replaced, so a knock upward survives the turn: at the left
        // edge (-3, 2) becomes (5, 2).
        if (rock.x() <= 0 || rock.x() >= w)
            rock.body->SetLinearVelocity({rock.x() <= 0 ? 5.0f : -5.0f, rock.body->GetLinearVelocity().y});
    }});
}

} // namespace game
