// A zigzag of sticky walls, among which asteroids and beams glide side by side.

#include "app/Player.h"
#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Places walls, asteroids and beams along the same two slopes, 25 degrees up and 25 down, so that
// the moving things glide parallel to the walls. Two local helpers keep the repeated geometry in
// one place. The walls share a tag, by which the contact handler at the end tells them from
// everything else the hero may touch.
DECLARE_LEVEL(Level70, 70);

Level70::Level70() : Level(70, kickTurbulentRules()) {
    rules.drain = 4;

    placeGates(4 * h - 100);
    place<SlowingField>({.at = {w / 2, 4 * h - 500}});
    placeCoins({w / 2, h / 2 - 270}, {tallPhone ? 100.0f : 50.0f, h / 2 - 370}, {w / 2 + 50, h / 2 + 400},
               {280, 3 * h});

    constexpr int wallTag = 221;
    const bool longer = longerScreenType() == 1;
    // Turns a start point into the wall's centre. Offset and length depend on the screen type
    // together: with w = 800 the centre lies 120 right of the start and the half length is 200 on
    // the longer type, otherwise 240 and 310.
    const auto wall = [&](Vec2 start, float angle) {
        place<FixedBarrier>({.centre = start + (longer ? Vec2{w / 2 - 280, -130} : Vec2{w / 2 - 160, -160}),
                             .halfLength = (longer ? w - 400 : w - 180) / 2,
                             .angle = angle,
                             .tag = wallTag});
    };
    wall({50, 3 * h / 4}, -25);
    wall({250, 3 * h / 4 + 200}, -25);
    wall({250, h + 300}, 25);
    wall({50, h + 500}, 25);

    const Vec2 low{left + 240, bottom + 400};
    const Vec2 rising{left + 150, h + 700};
    const Vec2 falling{left + 150, 3 * h / 4 + 380};
    // The width is kept to space the beams below from the gliding asteroids.
    const float rock =
        addAsteroid({.at = low, .force = 1.75f, .turn = 0, .route = shuttle(low, {w - 200, low.y}, 6)}).width();
    addAsteroid({.at = {w / 2 - 200, 3 * h + 400}, .picture = 1, .force = 1.75f, .crystal = Crystal{50}});
    addAsteroid({.at = rising, .force = 1.75f, .turn = 0, .route = shuttleAlong(rising, 25, w - 100, 10)});
    addAsteroid({.at = falling,
                 .drain = 15,
                 .offset = offCentre,
                 .turn = 0,
                 .heroSpin = -50,
                 .route = shuttleAlong(falling, -25, w - 100, 10),
                 .tag = 3});

    // Rotation and route count angles in opposite directions, hence the minus sign: a route rising
    // at 25 needs a picture rotated by -25.
    const auto beam = [this](Vec2 at, float angle) {
        place<Beam>({.at = at, .rotation = -angle, .route = shuttleAlong(at, angle, w - 100, 8)});
    };
    // Starts 100 to the right of the falling asteroid and half a rock higher, on a parallel line.
    beam({left + 250, falling.y + rock / 2}, -25);
    beam({left + 250, rising.y + rock}, 25);

    place<HolePassage>(HolePassage::calm({w / 2 + 300, h + w + 500}, {w / 2 - 200, 3 * h}, {{-8, 20}, 1}));
    place<PullingPlanet>({.at = {w + 550, 3 * h}, .look = 3, .reach = 2, .force = 0.5f});

    // A hero that has brushed a wall keeps losing speed until it touches something else.
    place<OneOff>({.touching = [this](const Contact& contact) {
        const bool atWall = contact.involves(hero) && contact.involves(wallTag);
        // With damping 1 the speed falls to about 37 percent within a second; 0 ends the braking.
        hero.body->SetLinearDamping(atWall ? 1 : 0);
        // Linear damping leaves rotation alone, so the spin is stopped separately.
        if (atWall)
            hero.body->SetAngularVelocity(0);
    }});
}

} // namespace game
