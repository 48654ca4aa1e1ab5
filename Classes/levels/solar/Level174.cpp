// One drone and one asteroid, with four ships and a sentry between them.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Heat.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/Springboard.h"
#include "play/mechanics/StoneCannon.h"

namespace game {

// Places the level in one pass, in two stages. The lower stage sets ships and a cannon between the
// drone near the bottom and the asteroid at h + 900. The upper stage puts rocks, a sun and heat
// between that asteroid and the gates at h + 2700.
DECLARE_LEVEL(Level174, 174);

Level174::Level174() : Level(174, innerSolarRules()) {
    placeGates(h + 2700);
    placeCoins({left + 670, h / 2}, {w / 2 - 350, h + 200}, {w / 2 + 180, h + 850}, {w / 2 + 30, h + 2050});

    addAsteroid({.at = {w / 2, h + 900}});
    place<PullingDrone>({.at = {w / 2, bottom + 450}, .z = 1});

    place<Aliens>(
        {.aliens = {{.at = {w / 2 + 150, h + 300}, .type = AlienType::Sentry, .aim = Vec2{w + 200, h - 150}}}});
    // The ships alternate sides every 200, though they are listed by side: left at h - 1000, right
    // at h - 800, left at h - 600, right at h - 400. Only the right-hand pair needs fires, to
    // shoot towards the middle.
    place<Fleet>({.at = {w / 2 - 350, h - 1000}, .z = -100});
    place<Fleet>({.at = {w / 2 - 250, h - 600}, .z = -100});
    place<Fleet>({.at = {w / 2 + 350, h - 800}, .fires = Fleet::leftward, .z = -100});
    place<Fleet>({.at = {w / 2 + 350, h - 400}, .fires = Fleet::leftward, .z = -100});
    place<StoneCannon>({.y = h - 200});

    place<Springboard>({.at = {left, h + 300}, .rotation = 0});
    for (const float x : {left + 150, left + 300, left + 450})
        place<Boulder>({.at = {x, h + 1300}});
    place<BlazingSun>({.at = {w / 2 - 250, h + 1700}});
    for (const float x : {w / 2 + 400, w / 2 + 200})
        place<Heat>({.at = {x, h + 2000}});
}

} // namespace game
