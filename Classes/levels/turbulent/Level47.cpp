// One thirsty asteroid, and a black hole that leads straight to the exit.

#include "levels/Families.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

DECLARE_LEVEL(Level47, 47);

Level47::Level47() : Level(47, holeTurbulentRules()) {
    rules.hero.circlesBlockTeleport = false;

    placeGates(h + 1400);
    placeCoins({150, h / 2 - 370}, {w / 2, h / 2 - 270}, {230, h / 2 + 295}, {330, h / 2 + 430});

    addAsteroid({.at = {left + 240, bottom + 400}, .drain = 4, .force = 1.75f});

    auto& passage = place<HolePassage>(HolePassage::calm({left + 190, h - 120}, {w / 2 - 100, h + 950}, {{0, 2}}));
    place<PullingPlanet>({.at = {w + 400, h}, .look = 1, .reach = 1.5f, .force = 0.75f});

    // Grabbing the hero ends a passage.
    place<OneOff>({.tapped = [this, &passage](Vec2 point) {
        if (powerUps.isDragArmed() && hero.boundingBox().contains(point))
            passage.rearm();
    }});
}

} // namespace game
