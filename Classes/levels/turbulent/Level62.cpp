// A double slowing field before the exit, and a crystal that multiplies the hero's speed by twenty.

#include "levels/Families.h"
#include "play/mechanics/SlowingField.h"

namespace game {

DECLARE_LEVEL(Level62, 62);

Level62::Level62() : Level(62, crystalTurbulentRules()) {
    placeGates(h + 1270);
    const Node& upper =
        place<SlowingField>({.at = {w / 2, h + 1150}, .shape = SlowingField::wide, .sound = SlowingField::Sound::None})
            .field;
    place<SlowingField>(
        {.at = {w / 2, upper.y() - upper.height() / 2 - 200}, .shape = SlowingField::wide, .brake = 0.04f});
    placeCoins({w / 2, h / 2 - 270}, {w / 2 - 250, h / 2 - 370}, {w / 2 + 150, h / 2 + 400}, {w / 2 - 180, h + 480});

    addAsteroid({.at = {left + 240, bottom + 400}, .force = 1.75f, .crystal = Crystal{1.5f, Crystal::Flings::OnTouch}});
    addAsteroid({.at = {w / 2, h - 350}, .force = 1.75f, .crystal = Crystal{20, Crystal::Flings::OnTouch}});
    addAsteroid({.at = {left + 200, h + 200}, .drain = 4, .force = 1.75f});
}

} // namespace game
