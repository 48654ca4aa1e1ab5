// A deep slowing field lies across the level, above a crystal that can throw the hero at it.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Heat.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/SlowingField.h"
#include "play/mechanics/Turret.h"

namespace game {

// Places everything in the constructor, after changing how the camera follows the hero. The climb
// starts at the low asteroid, passes the first drone and reaches the crystal at h + 1300. From
// there the field, the second drone and the sun lie between the hero and the gates at h + 3600.
DECLARE_LEVEL(Level173, 173);

Level173::Level173() : Level(173, innerSolarRules()) {
    // These replace values from innerSolarRules, so they must stand in the body, which runs after
    // the base class is built.
    rules.camera.follow = CameraRules::Follow::DirectThenEased;
    rules.camera.dragSmoothing = 0.01f;

    placeGates(h + 3600);
    placeCoins({left + 670, h / 2}, {w / 2 - 50, h + 100}, {w / 2 + 100, h + 1100}, {w / 2, h + 3150});

    addAsteroid({.at = {w / 2, bottom + 450}});
    addAsteroid({.at = {w / 2 + 150, h + 1300}, .crystal = Crystal{6, Crystal::Flings::OnTouch}});
    place<PullingDrone>({.at = {w / 2, h + 300}, .z = 1});
    place<PullingDrone>({.at = {w / 2 - 200, h + 2600}, .z = 1});

    place<Aliens>({.aliens = {{.at = {w / 2 - 300, h + 700}}}});
    place<Fleet>({.at = {w / 2 + 350, h - 800}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w / 2 - 350, h - 200}, .z = -100});
    place<Turret>({Turret::onLeft, h + 1650});
    place<Turret>({Turret::onRight, h + 900});

    place<Mine>({.at = {w / 2 - 250, h - 450}, .z = 1});
    // The field's middle is 700 above the crystal, at h + 2000 against h + 1300. Moving either one
    // changes how far the throw has to carry.
    place<SlowingField>({.at = {w / 2, h + 2000}, .z = -1});
    place<BlazingSun>({.at = {w / 2 + 250, h + 2900}});
    for (const float x : {w / 2 + 400, w / 2 + 200})
        place<Heat>({.at = {x, h - 350}});
    for (const float x : {w / 2 - 200, w / 2 - 400})
        place<Heat>({.at = {x, h + 3100}});
}

} // namespace game
