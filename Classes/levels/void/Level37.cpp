// A turning beam, then two that ride up and down on either side of the black hole.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/ThrownRock.h"

namespace game {

DECLARE_LEVEL(Level37, 37);

Level37::Level37() : Level(37, rockVoidRules()) {
    rules.drain = 5;

    placeGates(h + 2870);
    placeCoins({w / 2 + 150, h / 2 - 200}, {w / 2 + 150, h - 360}, {w / 2 - 50, h + 600}, {w / 2 + 50, h + 2300});

    addAsteroid({.at = {w / 2, bottom + 380}, .picture = 2});
    addAsteroid({.at = {left + 250, h + 150}, .picture = 2});
    addAsteroid({.at = {w - 220, h + 150}, .picture = 2});
    addAsteroid({.at = {w / 2, h + 2000}, .picture = 2, .tag = 2});

    Radiation& rotor = place<Beam>({.at = {w / 2, h / 2 + 300}, .turn = {{.seconds = 9.6f, .angle = -360}}}).radiation;
    place<Beam>({.at = {left + 200, h + 1500},
                 .rotation = -90,
                 .route = shuttle({left + 200, h + 750}, {left + 200, h + 2000})});
    place<Beam>({.at = {w / 2 + 200, h + 1500},
                 .rotation = -90,
                 .route = shuttle({w / 2 + 200, h + 2000}, {w / 2 + 200, h + 750})});
    place<ThrownRock>({});

    place<HolePassage>(
        {.black = {w / 2, h + 1000}, .white = {left + 150, h + 2400}, .push = {{1.5f, -2}}, .blackZ = 1});

    // While the world stands still, before play and after a beam has burned the hero, the turning beam whirls the
    // other way.
    place<OneOff>({.earlyTick = [this, &rotor] {
        if (ending.state() == RunState::Intro || ending.stopsWorld())
            rotor.setRotation(-32 * rotor.rotation());
    }});
}

} // namespace game
