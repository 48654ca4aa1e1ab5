// A rock knocked into the exploding planet blasts the alien beside it.

#include "levels/Families.h"
#include "objects/Effects.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/OneOff.h"

namespace game {

// Enters level 102 in the catalogue and joins three separately placed mechanics into one trap. The
// constructor keeps references to the rock, the planet and the aliens, and a OneOff compares them
// on its earlyTick. An overlap of rock and planet sets off the blast.
DECLARE_LEVEL(Level102, 102);

Level102::Level102() : Level(102, solarRules()) {
    placeGates(h + 800);
    placeCoins({w / 2 - 250, h / 2 - 180}, {w / 2, h + 550}, {w - 100, h - 100}, {w / 2 - 70, h / 2 + 100});

    addAsteroid({.at = {w / 2, h / 2 - 200}});
    addAsteroid({.at = {w / 2 + 200, h - 300}, .reach = 3, .heroSpin = -50});

    Boulder::Def silentRock = Boulder::lively({w / 2 - 50, h - 500}, Boulder::Turning::Idly);
    silentRock.knocks = false;
    auto& rock = place<Boulder>(silentRock).rock;
    auto& planet = place<Mine>({.at = {w / 2 - 200, h - 200}}).planet;
    const Vec2 lair{left + 200, h - 50};
    auto& aliens = place<Aliens>({.aliens = {{.at = lair}}, .grip = Aliens::Grip::None});

    place<OneOff>({.earlyTick = [this, &rock, &planet, &aliens, lair] {
        // Without the first two tests, an overlap that lasts several ticks would repeat the blast.
        if (aliens.all().empty() || !planet.isVisible() || !rock.boundingBox().intersects(planet.boundingBox()))
            return;
        planet.Expload();
        // The burst goes where the alien was placed, as both use lair.
        addBurst(stage, "boom.plist", lair);
        aliens.wipeOut();
    }});
}

} // namespace game
