// Two thin fields, each above a crystal, and a whirling asteroid that crosses between them.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Gives each field its own crystal from below and lets the middle of the climb be crossed by a
// spinning asteroid. The passage brings the hero from h - 150 to h + 700, which is 300 beneath
// that asteroid's path.
DECLARE_LEVEL(Level66, 66);

Level66::Level66() : Level(66, bounceTurbulentRules()) {
    placeGates(h + 2070);
    for (const float y : {h / 2 + 200, h + 1950})
        place<SlowingField>(
            {.at = {w / 2, y}, .shape = SlowingField::thin, .brake = 0.13f, .sound = SlowingField::Sound::Own});
    placeCoins({w / 2, h / 2 - 130}, {150, h / 2 - 370}, {w / 2 + 50, h / 2 + 400}, {w - 380, 2 * h + 480});

    addAsteroid(
        {.at = {w / 2, bottom + 450}, .force = 2, .crystal = Crystal{70, Crystal::Flings::OnTouchBeforeNextTap}});
    addAsteroid(
        {.at = {w / 2, h + 1350}, .force = 1.75f, .crystal = Crystal{50, Crystal::Flings::OnTouchBeforeNextTap}});
    Asteroid& whirling = addAsteroid(
        {.at = {left + 200, h + 1000}, .picture = 3, .force = 1.75f, .route = sweep(h + 1000, -300, w + 500, 10)});
    // The angle mode belongs with the spin on the next line: the action turns the picture, and the
    // picture leads the body.
    whirling.coupling.angle = Coupling::Angle::PictureLeads;
    whirling.run(act::spin(0.5f, -360));

    const float halfBeam = Radiation::pictureWidth() / 2;
    // The route is only as long as a crossing needs: with w = 640 and a picture 400 wide, the
    // centre runs from -200 to 840, so the beam is just out of sight at both ends.
    place<Beam>({.at = {left + 230, h - 350}, .route = sweep(h - 350, -halfBeam, w + halfBeam, 5)});

    auto& passage = place<HolePassage>(HolePassage::calm({left + 400, h - 150}, {w - 250, h + 700}, {{-1, 2}, 1}));
    // The spin is set on the placed black hole, after calm() has supplied the other settings.
    passage.blackHole.coupling.spin = 0.9f;
    place<PullingPlanet>({.at = {left - 550, h - 100}, .look = 3, .reach = 1.6f, .force = 0.75f});
}

} // namespace game
