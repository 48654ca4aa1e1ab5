// An upright beam patrols the left, and above the second asteroid the planet pulls from any distance.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

DECLARE_LEVEL(Level44, 44);

Level44::Level44() : Level(44, planetTurbulentRules()) {
    rules.opening.waits = OpeningRules::Wait::World;
    rules.camera.dragSmoothing = 0.01f;
    rules.hero.circlesBlockTeleport = true;
    rules.margins.right = 100;
    rules.ending.leavesGhost = true;
    rules.ending.burnDelay = 0.1f;
    // As during the pan, the level stands still from the blow on.
    rules.ending.worldAfterBurst = EndingRules::WorldAfterBurst::Stops;
    rules.drain = 15;
    rules.pullOffset = offCentre;

    placeGates(h + 2580);
    placeCoins({190, h / 2 - 300}, {w / 2 + 300, h / 2 + 470}, {w / 2 + 50, h / 2 + 750}, {w / 2 + 230, h + 1400});

    addAsteroid({.at = {w / 2, bottom + 500}});
    addAsteroid({.at = {w - 250, h}, .reach = 3, .force = 3});
    addAsteroid({.at = {w - 250, h + 1200}, .reach = 3, .force = 3});

    const float x = left + 270;
    const float halfBeam = Radiation::pictureWidth() / 2;
    place<Beam>(
        {.at = {x, h / 2 + 350}, .rotation = 90, .route = shuttle({x, h + 1500 - halfBeam}, {x, h / 2 + halfBeam}, 6)});
    const Actor& planet = place<PullingPlanet>({.at = {left - 550, h + 100}, .look = 1, .reach = 0}).planet;
    place<OneOff>({.beforeStep = [this, &planet] {
        applyPull({.reach = hero.y() > h + 200 ? INFINITY : 1.5f, .force = 0.25f}, *planet.body, *hero.body);
    }});
}

} // namespace game
