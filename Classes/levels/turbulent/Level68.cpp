// A narrow gap leads to the black hole that skips the maze; the other one sends the hero back down.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/FixedBarrier.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Lays out two passages with opposite effects, one up to h + 2100 and one down to h + 900, each
// with a callback that stops the hero as it is swallowed. The callbacks run long after the
// constructor has returned, so they hold the level by pointer and local values by copy. The second
// one also moves the stage, so that the view follows the hero down.
DECLARE_LEVEL(Level68, 68);

Level68::Level68() : Level(68, bounceTurbulentRules()) {
    rules.drain = 4;

    placeGates(h + 3070);
    place<SlowingField>({.at = {w / 2, h + 2950}, .shape = SlowingField::thin, .brake = 0.13f});
    placeCoins({w / 2, h / 2 - 270}, {tallPhone ? 100.0f : 50.0f, h / 2 - 370},
               {tallPhone ? w / 2 - 50 : w / 2 + 50, h / 2 + 500}, {280, 2 * h + (tallPhone ? 820.0f : 520.0f)});

    // Taken as centre and half length, this wall begins at w / 2 - 140 and the next one ends at w
    // / 2 - 384. That leaves a gap of 244 whatever w is, so moving either centre changes the gap
    // by the same amount.
    place<FixedBarrier>(FixedBarrier::flat({w - 140, h / 2 + 250}, w / 2, w / 2 - 150));
    place<FixedBarrier>(FixedBarrier::flat({-384, h / 2 + 250}, w / 2, 100));
    place<FixedBarrier>(FixedBarrier::across(h - 100));
    place<FixedBarrier>({.centre = {w / 2, h + 800}, .halfLength = w / 2, .angle = 25});
    place<FixedBarrier>({.centre = {w / 2, h + 1500}, .halfLength = w, .angle = 45});

    addAsteroid({.at = {w / 2, bottom + 450},
                 .force = 1.75f,
                 .crystal = Crystal{70, Crystal::Flings::OnTouchBeforeNextTap},
                 .route = sweep(bottom + 450, -300, w + 500, 10)});
    addAsteroid({.at = {left + 200, h + 2400},
                 .force = 1.75f,
                 .crystal = Crystal{50, Crystal::Flings::OnTouchBeforeNextTap},
                 .route = sweep(h + 2400, -300, w + 500, 10)});
    addAsteroid({.at = {left + 200, h + 1700}, .picture = 3, .force = 1.75f});

    // A beam centred here has its whole picture just past the left edge. Taking the negative value
    // from w gives the mirror place on the right: a picture 400 wide yields -200 and w + 200.
    const float outLeft = -Radiation::pictureWidth() / 2;
    const float outRight = w - outLeft;
    // Legs and wait add up to 5 seconds here and to 7 for the next beam, so the two do not keep
    // step.
    place<Beam>(
        {.at = {left, h + 2750},
         .route = {{.to = {outRight, h + 2750}, .seconds = 1}, {.to = {outLeft, h + 2750}, .seconds = 1, .wait = 3}}});
    place<Beam>(
        {.at = {w + 10, h + 2900},
         .route = {{.to = {outLeft, h + 2900}, .seconds = 1, .wait = 5}, {.to = {outRight, h + 2900}, .seconds = 1}}});

    auto& up = place<HolePassage>({.black = {w - 350, h / 2 + 450},
                                   .white = {left + 150, h + 2100},
                                   .push = {{0, 1}},
                                   .holdsCamera = true,
                                   .pausesPlanets = true,
                                   .onSwallow = [this] { halt(*hero.body); }});
    up.blackHole.coupling.spin = 0.9f;

    // Shared by the white hole and the callback, so the view still fits when the exit is moved.
    const Vec2 back{left + 150, h + 900};
    const auto lookBack = [this, back] {
        halt(*hero.body);
        // Shifts the stage until the exit stands 300 above the lower edge. With h = 1000 the exit
        // is at 1900, the stage goes to -1600, and 1900 - 1600 = 300.
        stage.run(act::moveTo(1, {0, 300 - back.y}));
    };
    place<HolePassage>({.black = {w / 2 + 150, h + 1250},
                        .white = back,
                        .push = {{0.5f, 1}},
                        .holdsCamera = true,
                        .onSwallow = lookBack});

    place<PullingPlanet>({.at = {w + 550, h}, .look = 3, .reach = 1.5f, .force = 0.75f});
    place<PullingPlanet>({.at = {w + 550, h + 1400}, .look = 3, .force = 0.75f});
}

} // namespace game
