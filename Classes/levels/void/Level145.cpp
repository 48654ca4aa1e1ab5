// A beam circles the black hole; higher up, a row of snowballs bars the way.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/Frost.h"
#include "play/mechanics/HolePassage.h"

namespace game {

// Runs past a slanted barrier and a black hole low down, then a flat barrier, four snowballs in a
// row and a sweeping beam. Five asteroids carry the hero up to the exit at h + 5000.
DECLARE_LEVEL(Level145, 145);

Level145::Level145() : Level(145, icyVoidRules()) {
    placeGates(h + 5000);
    placeCoins({w / 2 - 220, h - 200}, {w / 2 + 100, h + 3300}, {w / 2 - 150, h + 4040}, {w / 2 + 350, h + 650});

    addAsteroid({.at = {w / 2, bottom + 450}, .releaseStopsAllSounds = true});
    addAsteroid({.at = {w / 2 - 200, h + 800}, .reach = 3});
    addAsteroid({.at = {w / 2, h + 2000}, .reach = 3});
    addAsteroid({.at = {w / 2 - 250, h + 3300}});
    addAsteroid({.at = {w / 2 + 250, h + 4100}});

    place<FixedBarrier>({.centre = {w / 2 + 500, h + 250},
                         .halfLength = (w + 100) / 2,
                         .angle = 135,
                         .stream = {{.from = {w / 2 + 150, h + 600}, .rotation = 45}}});
    // It reaches from -640 to w - 540, so the way past is on the right.
    place<FixedBarrier>(FixedBarrier::flat({w / 2 - 590, h + 1200}, (w + 100) / 2, w / 2 - 50));
    for (const float x : {w / 2 - 350, w / 2 - 110, w / 2 + 110, w / 2 + 350})
        place<Frost>({.at = {x, h + 2400}});

    // One point is both the black hole and the centre of the beam's orbit. The beam starts 50
    // across and 250 up from it, about 255 away.
    const Vec2 hole{w / 2 - 50, h - 250};
    place<Beam>({.at = {w / 2, h}, .rotation = 45, .orbit = {{.centre = hole}}});
    place<Beam>(Beam::sweeping({w / 2, h + 2800}));
    // The push goes up and to the left, towards the asteroid at h + 800.
    place<HolePassage>({.black = hole, .white = {w / 2 + 250, h + 250}, .push = {{-2, 2}}, .blackZ = 1});
}

} // namespace game
