// Two beams slide in along their own length, with a flask between them.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Potion.h"

namespace game {

DECLARE_LEVEL(Level82, 82);

Level82::Level82() : Level(82, solarRules()) {
    rules.exit.straightensHero = false;
    // Here the power-up bar stands in front of the HUD, and so in front of its pause and end panels too; only the
    // titles stand in front of it.
    powerBar.setZ(hudZ + 1);
    rules.opening.titlesOverHud = true;

    placeGates(h + 800);
    placeCoins({w - 250, h / 2}, {w / 2 - 400, h + 150}, {w / 2 + 50, h + 530}, {w / 2 - 50, h - 150});

    addAsteroid({.at = {w - 300, h / 2 - 200}});
    addAsteroid({.at = {w / 2 - 220, h + 200}, .reach = 3});

    const auto slideFrom = [this](Vec2 home) { return shuttleAlong(home, 50, w / 2, 3); };
    place<Beam>({.at = {w - 50, h + 150}, .rotation = 310, .route = slideFrom({w + 50, h + 250}), .z = 1});
    place<Beam>(
        {.at = {w / 2 - 250, h / 2 + 30}, .rotation = 130, .route = slideFrom({w / 2 - 350, h / 2 - 70}), .z = 1});
    place<Potion>({.at = {w - 350, h / 2 + 200}, .z = 9});
}

} // namespace game
