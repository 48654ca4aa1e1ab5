// The first dark level: a plain zigzag, to be flown before the light is gone.

#include "levels/Families.h"
#include "play/mechanics/Darkness.h"

namespace game {

DECLARE_LEVEL(Level130, 130);

Level130::Level130() : Level(130, darkVoidRules()) {
    rules.coinIconOpens = 131;

    placeGates(h + 1200);
    placeCoins({w / 2 - 350, h / 2 - 200}, {w / 2 + 50, h / 2 + 300}, {w / 2, h + 870}, {w / 2 - 90, h + 370});

    addAsteroid({.at = {w / 2 - 200, bottom + 450}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 + 200, bottom + 900}});
    addAsteroid({.at = {w / 2 - 250, h + 200}});
    addAsteroid({.at = {w / 2 + 250, h + 700}});

    place<Darkness>(
        {.lights = {{w / 2 - 80, h / 2 - 200}, {w / 2 - 80, h + 200}}, .lifts = Darkness::Lifts::OnClearing});
}

} // namespace game
