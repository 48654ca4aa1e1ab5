// A black hole leads round three rocks, and a flask makes the hero too small for two aliens to shoot at.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/PullingDrone.h"

namespace game {

// Places a short level in which a passage and a flask each answer one hazard. The holes lead past
// the rocks near the bottom, and the flask at h + 500 comes before the first alien at h + 800. No
// flask here makes the hero grow, so one that drinks stays small.
DECLARE_LEVEL(Level183, 183);

Level183::Level183() : Level(183, lastSolarRules()) {
    rules.exit.straightensHero = false;

    placeGates(h + 2200);
    placeCoins({left + 270, h / 2 + 80}, {w / 2 - 100, h + 1400}, {w / 2 + 100, h + 650}, {w / 2 + 40, h + 1900});

    addAsteroid({.at = {w / 2, bottom + 450}});
    addAsteroid({.at = {w / 2 + 100, h + 1300}, .crystal = Crystal{6, Crystal::Flings::OnTouch}});
    place<PullingDrone>({.at = {w / 2 - 250, h + 200}, .tag = PullingDrone::plainTag, .z = 1});

    for (const float x : {w - 200, w - 300, w - 400})
        place<Boulder>({.at = {x, h / 2 + 200}, .knocks = false});
    // The black hole is level with the rocks but well to their left. The white one is 300 above
    // the rock at w - 200, so the hero comes out past the row.
    place<HolePassage>({.black = {w / 2 - 250, h / 2 + 200},
                        .white = {w - 200, h / 2 + 500},
                        .push = {{-1, 1}},
                        .delay = 0.1f,
                        .blackZ = -100});
    place<Potion>({.at = {w / 2, h + 500}, .amount = 0.4f});

    place<Aliens>({.aliens = {{.at = {w, h + 800}}, {.at = {left + 100, h + 1800}}}});
    place<Beam>({.at = {w / 2 - 300, h + 900}, .z = 1});
    place<BlazingSun>({.at = {w / 2 + 300, h + 1700}});
}

} // namespace game
