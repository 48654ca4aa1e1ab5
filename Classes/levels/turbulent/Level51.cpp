// Three upright beams plunge down the level; the middle one strikes sparks from an asteroid.

#include "levels/Families.h"
#include "play/mechanics/Beam.h"
#include "play/mechanics/HolePassage.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/PullingPlanet.h"

namespace game {

// Sends three beams down through one helper and keeps hold of the middle one, whose overlap with
// the second asteroid switches a particle system on and off. A OneOff hook makes that check and
// remembers the last answer between calls.
DECLARE_LEVEL(Level51, 51);

Level51::Level51() : Level(51, holeTurbulentRules()) {
    rules.margins.left = rules.margins.right = 200;

    placeGates(h + 2500);
    placeCoins({w / 2, h / 2 - 270}, {w / 2 + 100, h / 2 + 300}, {w - 250, h / 2 + 470}, {w / 2, h + 2030});

    addAsteroid({.at = {w / 2 + 100, bottom + 400}, .picture = 2, .force = 3.5f});
    const Asteroid& struck = addAsteroid({.at = {w / 2, h / 2 + 200}, .picture = 2, .reach = 3, .force = 3});

    place<HolePassage>(HolePassage::calm({w / 2 + 150, h - 20}, {w / 2, h + 1800}, {{0, 4}, 0.2f}));
    place<PullingPlanet>({.at = {left - 550, h + 300}, .reach = 2, .force = 0.3f});

    // Both ends of the route share from.x, so the beam moves only up and down.
    const auto plunge = [this](Vec2 from, float toY, float seconds) -> const Radiation& {
        return place<Beam>({.at = from, .rotation = 90, .route = shuttle(from, {from.x, toY}, seconds, 2)}).radiation;
    };
    plunge({w / 2 - 300, h + 700}, 230, 5);
    const Radiation& striking = plunge({w / 2, h + 1100}, 800, 7);
    plunge({w - 130, h + 1100}, 800, 9);

    auto& sparks = stage.add<ParticleSystem>("collision.plist");
    sparks.setPosition(struck.position() + Vec2{0, 100}).setScale(2).setZ(1005).setVisible(false);
    // Capturing by reference works because sparks, striking and struck are references to placed
    // objects; a plain local value captured this way would dangle once the constructor returns.
    place<OneOff>({.beforeStep = [&, wasStriking = false]() mutable {
        const bool isStriking = striking.boundingBox().intersects(struck.boundingBox());
        // Acts only on a change: for the answers no, yes, yes, no, the sparks restart on the
        // second call, are left alone on the third and stop on the fourth.
        if (std::exchange(wasStriking, isStriking) == isStriking)
            return;
        if (isStriking)
            sparks.restart().setVisible(true);
        else
            sparks.stop();
    }});
}

} // namespace game
