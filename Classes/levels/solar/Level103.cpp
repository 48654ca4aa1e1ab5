// A crystal flings the hero at seven times its speed, into a field that brakes it.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Enters level 103 in the catalogue and sets its hazards along the climb, with the camera rules
// changed before the gates are placed.
DECLARE_LEVEL(Level103, 103);

Level103::Level103() : Level(103, solarRules()) {
    rules.camera.follow = CameraRules::Follow::DirectThenEased;
    rules.camera.dragSmoothing = 0.01f;

    placeGates(h + 1500);
    placeCoins({w / 2 - 200, h / 2 - 200}, {w - 100, h / 2 + 300}, {w - 50, h + 800}, {w / 2 - 100, 2 * h - 200});

    addAsteroid({.at = {w / 2 - 50, h / 2 - 200}});
    addAsteroid(
        {.at = {w - 220, h / 2 + 300}, .reach = 3, .heroSpin = -50, .crystal = Crystal{7, Crystal::Flings::OnTouch}});
    addAsteroid({.at = {w - 200, exitY() - 700}, .reach = 3});

    // The field's centre is half a screen above the crystal asteroid, h + 300 against h / 2 + 300:
    // with h at 1136 that is 568.
    place<SlowingField>({.at = {w / 2 + 300, h + 300}, .shape = SlowingField::wide, .brake = 0.04f});
    Boulder::Def silentRock = Boulder::lively({w / 2 - 150, h - 400}, Boulder::Turning::Idly);
    silentRock.knocks = false;
    place<Boulder>(silentRock);
    // This planet is 400 above the last asteroid and 50 to its left, so it stands between that
    // asteroid and the exit.
    place<Mine>({.at = {w - 250, exitY() - 300}});
    place<Aliens>({.aliens = {{.at = {w / 2 - 350, h - 200}}}, .grip = Aliens::Grip::None});
}

} // namespace game
