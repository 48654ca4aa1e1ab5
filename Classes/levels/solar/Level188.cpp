// A slanting slowing field, twin planets that go off together, and two rocks that stop fireballs.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/BlazingSun.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/Fleet.h"
#include "play/mechanics/Mine.h"
#include "play/mechanics/PullingDrone.h"
#include "play/mechanics/SlowingField.h"
#include "play/mechanics/StoneCannon.h"

namespace game {

// Places the level from four ships near the bottom up to a sun below the gates. The asteroid at h
// - 100 leads to the crystal at h + 900, which throws the hero through the field towards the drone
// at h + 2500. Two links need care: the planets share a tag, and the sun's fireballs burst on
// things with a given tag.
DECLARE_LEVEL(Level188, 188);

Level188::Level188() : Level(188, lastSolarRules()) {
    placeGates(h + 3500);
    placeCoins({left + 220, h / 2 - 180}, {w / 2 + 150, h - 100}, {w / 2 + 100, h + 700}, {w / 2 - 10, h + 2850});

    addAsteroid({.at = {w / 2, h - 100}});
    addAsteroid({.at = {w / 2 + 200, h + 900}, .reach = 3, .crystal = Crystal{6, Crystal::Flings::OnTouch}});
    place<PullingDrone>({.at = {w / 2 - 100, bottom + 450}, .tag = PullingDrone::plainTag, .z = 1});
    place<PullingDrone>({.at = {w / 2 - 250, h + 2500}, .tag = PullingDrone::plainTag, .z = 1});

    place<Fleet>({.at = {w / 2 + 200, h - 1000}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 300, h - 800}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 200, h - 600}, .fires = Fleet::leftward, .z = 1});
    place<Fleet>({.at = {w / 2 + 300, h - 400}, .fires = Fleet::leftward, .z = 1});
    place<StoneCannon>({.y = h - 600});

    // Taken once and given to both planets, since the shared tag is what makes them go off
    // together. A separate call for each could give them different tags.
    const int twins = freshTag();
    place<Mine>({.at = {w / 2 - 300, h + 400}, .tag = twins, .z = 1});
    place<Mine>({.at = {w / 2 - 100, h + 600}, .tag = twins, .z = 1});
    // The haze has its own position, 600 below the field's middle, so a moved field needs hazeAt
    // changed as well.
    place<SlowingField>({.at = {w / 2, h + 1800}, .rotation = -50, .hazeAt = Vec2{0, h + 1200}, .z = -1});

    place<Beam>({.at = {w / 2 + 350, h + 2700}, .z = 1});
    for (const float x : {left + 100, left + 250})
        place<Boulder>({.at = {x, h + 2950}, .knocks = false});
    place<Aliens>(
        {.aliens = {{.at = {left + 100, h + 3200}, .type = AlienType::Sentry, .aim = Vec2{w + 200, h - 150}}}});
    // The fireballs burst on objects with the usual barrier tag, which is how the two rocks below
    // give cover.
    place<BlazingSun>({.at = {w / 2 + 300, h + 3300}, .burstsOn = {BarrierObject::usualTag}});
}

} // namespace game
