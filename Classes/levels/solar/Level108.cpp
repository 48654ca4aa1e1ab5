// Two rows of bouncy walls delay the hero, while two aliens shoot the exit to bits.

#include "levels/Families.h"
#include "play/mechanics/Aliens.h"
#include "play/mechanics/OneOff.h"
#include "play/mechanics/Springboard.h"

namespace game {

DECLARE_LEVEL(Level108, 108);

Level108::Level108() : Level(108, longSolarRules()) {
    placeGates(4000);
    placeCoins({left + 70, h / 2 - 180}, {w - 300, 2 * h + 300}, {w / 2 + 100, h + 180}, {w / 2, h - 150});

    addAsteroid({.at = {left + 240, bottom + 450}, .turn = -0.25f, .heroSpin = -50});
    addAsteroid({.at = {w - 240, 1780}, .force = 2});

    const auto wall = [this](int look, Vec2 at, float rotation) {
        place<Springboard>({.at = at, .look = look, .rotation = rotation, .scale = tallPhone ? 0.5f : 0.6f});
    };
    wall(1, {tallPhone ? left + 50 : left + 80, 1378.5f}, 70);
    wall(2, {tallPhone ? left + 220 : left + 250, 978.5f}, tallPhone ? 100 : 110);
    wall(1, {tallPhone ? left + 330 : left + 400, 1378.5f}, 80);
    wall(2, {tallPhone ? w - 350 : w - 400, 978.5f}, 100);
    wall(1, {tallPhone ? w - 240 : w - 250, 1378.5f}, 80);
    wall(2, {w - 50, 978.5f}, 80);

    const float x = (w - left) / 2 - 200;
    place<Aliens>({.aliens = {{{x, 2833}, AlienType::Wrecker}, {{x, 3033}, AlienType::Wrecker}}, .gateHealth = true});

    // Here the far side of a wrecked exit goes with it.
    for (const auto& child : stage.children())
        if (auto* slice = dynamic_cast<GateSlice*>(child.get()))
            place<OneOff>({.lateTick = [this, slice] { slice->setVisible(exitGate()->x() <= w); }});
}

} // namespace game
