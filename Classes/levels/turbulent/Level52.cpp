// A relay of two black holes, the first of which throws the hero out hard.

#include "app/Player.h"
#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Chains two passages made by one helper, with pushes that depend on the screen. The first black
// hole's place is named because a coin hangs below it.
DECLARE_LEVEL(Level52, 52);

Level52::Level52() : Level(52, holeTurbulentRules()) {
    rules.margins.left = rules.margins.right = 200;

    const Gate& exit = placeGates(h + 2670);

    const Asteroid& first = addAsteroid({.at = {left + 220, bottom + 400}, .picture = 2, .force = 3.5f});
    addAsteroid({.at = {w / 2 - 150, h + 350}, .picture = 2, .reach = 3, .force = 3});

    // Type 1 does not simply strengthen both pushes: the first goes from {-5, 8} to {-14, 15}, but
    // the second drops from {0, 10} to {0, 5}.
    const bool longer = longerScreenType() == 1;
    const auto passage = [this](Vec2 black, Vec2 white, Vec2 push) {
        place<HolePassage>({.black = black, .white = white, .push = {push, 0.5f}}).blackHole.coupling.spin = 1.5f;
    };
    const Vec2 firstHole{w / 2 + 250, h / 2 + 80};
    passage(firstHole, {w / 2 - 100, h - 130}, longer ? Vec2{-14, 15} : Vec2{-5, 8});
    passage({w - 300, h + 900}, {w / 2, h + 1900}, longer ? Vec2{0, 5} : Vec2{0, 10});

    const Node& planet =
        place<PullingPlanet>({.at = {w + 550, h + 300}, .reach = 1.5f, .force = 0.3f, .offset = {20, 30}}).planet;
    place<Beam>({.at = {w / 2 - 50, h / 2 + 350}});

    // The third coin keeps clear of the planet by a share of its width: at 840 wide it lies 840 /
    // 1.4 + 50 = 650 to the left of the planet's position, and 100 lower.
    placeCoins(first.position() + Vec2{first.width(), 0}, firstHole - Vec2{0, first.height() / 2},
               planet.position() - Vec2{planet.width() / 1.4f + 50, 100},
               exit.position() + Vec2{200 - exit.width() / 4, -3 * exit.height()});
}

} // namespace game
