// The longest climb. A black hole is a short cut, but rocks that are knocked into it come out before the exit.

#include "app/Player.h"
#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/Boulder.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/Potion.h"
#include "play/mechanics/Springboard.h"

namespace game {

// Enters level 110 in the catalogue and builds its climb with local helpers for the holes and the
// rocks. Three of the rocks are also given to travelsOnce, which adds a OneOff that watches for
// contact with the first black hole. Such a rock is swallowed, waits half a second, and reappears
// below the exit as an obstacle.
DECLARE_LEVEL(Level110, 110);

Level110::Level110() : Level(110, longSolarRules()) {
    rules.exit.straightensHero = false;

    placeGates(5500);
    placeCoins({left + 300, h / 2 - 180}, {w / 2 - 170, h + 2500}, {w / 2 + 150, h + 1500}, {w - 30, h + 150});

    addAsteroid({.at = {(w - left) / 2, bottom + 450}});
    addAsteroid({.at = {w / 2, 2841.5f}, .force = 2});
    addAsteroid({.at = {w / 2, 3800}, .countsAsNear = false});

    place<Springboard>({.at = {left, 1378.5f}});
    place<Aliens>({.aliens = {{.at = {left + 200, h + 300}, .topY = 4000},
                              {.at = {left + 200, exitY() - 800}, .type = AlienType::Sentry, .burnsHero = false}},
                   .gateHealth = true});
    place<Beam>({.at = {0, 3500}, .z = 1});
    place<Beam>({.at = {w, 3500}, .z = 1});
    place<Potion>({.at = {w - 200, 3150}, .z = 9});
    place<Potion>({.at = {200, 4200}, .z = 9});

    const auto passage = [this](Vec2 black, Vec2 white, Vec2 push) -> HolePassage& {
        return place<HolePassage>(
            {.black = black, .white = white, .push = {push}, .shrunkScale = 0.5f, .blackZ = -100, .whiteZ = -100});
    };
    const Hole& shortCut = passage({left + 50, h / 2 + 250}, {left + 70, exitY() - 400}, {0, -2}).blackHole;
    passage({w - 200, h + 200}, {100, h + 800}, {1, 10});

    const auto addRock = [this](Vec2 at) -> Actor& {
        return place<Boulder>({.at = at, .rotation = 1, .turning = Boulder::Turning::Idly, .knocks = false}).rock;
    };
    // The caller supplies fallIn, what the rock does on being swallowed; the sound, the delay and
    // the return are common to all three rocks.
    const auto travelsOnce = [&](Actor& rock, const Callback& fallIn) {
        // Restores the size in case fallIn shrank the rock, and stops it so that it does not drift
        // from its new place. The exit's position is read when this runs, not when the level is
        // built.
        const auto comeOut = [this, &rock] {
            rock.setScale(1);
            rock.body->SetLinearVelocity(b2Vec2_zero);
            rock.moveBodyTo({exitGate()->x(), exitY() - 400});
        };
        // The handler outlives this constructor, so it holds its own copies of fallIn and comeOut,
        // and refers directly to the rock and the hole.
        place<OneOff>(
            {.touching = [&rock, &shortCut, fallIn, comeOut, swallowed = false](const Contact& contact) mutable {
                // Other contacts return before the exchange and leave the flag alone. The first
                // touch of the hole finds false and goes on; later ones find true and stop.
                if (!contact.joins(rock, shortCut) || std::exchange(swallowed, true))
                    return;
                playSound("blackhole.ogg");
                fallIn();
                rock.after(0.5f, comeOut);
            }});
    };
    for (const Vec2 at : {Vec2{left + 400, h / 2 + 100}, Vec2{left + 600, h / 2 + 150}}) {
        Actor& rock = addRock(at);
        travelsOnce(rock, [&rock] { rock.run(act::scaleTo(0.3f, 0.5f)); });
    }
    // This rock keeps its size and merely halts at the hole until it is moved.
    Actor& third = addRock({left + 800, h / 2 + 150});
    travelsOnce(third, [&third] { third.body->SetLinearVelocity(b2Vec2_zero); });

    addRock({w - 100, h - 100});
    addRock({w - 300, h - 100});
    // addRock makes a rock that turns idly, so the spin is cleared afterwards to hold this one
    // still.
    addRock({w - 100, 3350}).coupling.spin = 0;
    addRock({100, 4350}).coupling.spin = 0;
    for (const float x : {100.0f, 250.0f, 400.0f, 550.0f, 700.0f, 850.0f})
        addRock({x, 4500}).coupling.spin = 0;
}

} // namespace game
