// A black hole leads past the first field; the second yields only to the upper crystal.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Puts two fields of one shape across the way. The passage goes from h - 150 to h + 600 and so
// skips the field at h + 200, while the one at h + 1950 has to be crossed, 500 above the stronger
// crystal.
DECLARE_LEVEL(Level65, 65);

Level65::Level65() : Level(65, bounceTurbulentRules()) {
    rules.hero.spin = 60;

    placeGates(h + 2070);
    // Both fields share this shape, so a change here alters both; only their brakes differ, 0.2
    // below and 0.13 above.
    const SlowingField::Shape band{{2, 0.8f}, 2};
    place<SlowingField>({.at = {w / 2, h + 200}, .shape = band, .brake = 0.2f, .sound = SlowingField::Sound::Own});
    place<SlowingField>({.at = {w / 2, h + 1950}, .shape = band, .brake = 0.13f, .sound = SlowingField::Sound::Own});
    placeCoins({w / 2, h / 2 - 270}, {tallPhone ? 100.0f : 50.0f, h / 2 - 370}, {w / 2 + 50, h / 2 + 400},
               {280, 2 * h + 480});

    addAsteroid({.at = {left + 200, bottom + 450},
                 .picture = 2,
                 .force = 1.75f,
                 .crystal = Crystal{1.5f, Crystal::Flings::OnTouchBeforeNextTap}});
    // The factor is 50 here against 1.5 for the lower crystal.
    addAsteroid({.at = {w - 200, h + 1450},
                 .picture = 2,
                 .force = 1.75f,
                 .crystal = Crystal{50, Crystal::Flings::OnTouchBeforeNextTap}});
    // The height h + 1000 is written both in the start and in the sweep, so change the two
    // together. The run begins at x = -300 and ends 500 beyond w.
    addAsteroid(
        {.at = {left + 200, h + 1000}, .picture = 3, .force = 1.75f, .route = sweep(h + 1000, -300, w + 500, 10)});

    place<Beam>({.at = {left + 230, h + 1800}});
    place<HolePassage>(HolePassage::calm({w / 2, h - 150}, {left + 250, h + 600}, {{1, 2}, 1}));
    place<PullingPlanet>({.at = {w + 550, h / 2 + 500}, .look = 3, .reach = 1.6f, .force = 0.75f});
}

} // namespace game
