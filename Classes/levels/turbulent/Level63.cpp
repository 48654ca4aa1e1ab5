// A zigzag of four asteroids, up to two slanting fields that only look dangerous.

#include "levels/Families.h"
#include "play/mechanics/SlowingField.h"

namespace game {

// Alternates asteroids left and right up to two slanting fields, with crystals on the lower two
// only. Both fields come from one helper and differ just in height and sound.
DECLARE_LEVEL(Level63, 63);

Level63::Level63() : Level(63, crystalTurbulentRules()) {
    rules.hero.teleportStops = false;
    rules.hero.circlesBlockTeleport = false;

    placeGates(h + 1290);
    const float depth = GravityField::pictureSize().height;
    const auto field = [&](float y, SlowingField::Sound sound) {
        // A brake of 0 leaves the hero's speed alone. The haze is placed one picture height below
        // the field: with a depth of 400, a field at y = 1600 has its haze at 1200.
        place<SlowingField>(
            {.at = {300, y}, .brake = 0, .rotation = -50, .hazeAt = Vec2{0, y - depth}, .sound = sound});
    };
    field(h + 1200, SlowingField::Sound::None);
    // With a depth of 400 this field sits 200 + 130 = 330 below the upper one.
    field(h + 1200 - depth / 2 - 130, SlowingField::Sound::Shared);
    placeCoins({w / 2, h / 2 - 270}, {w / 2 - 250, h / 2 - 370}, {w / 2 + 50, h / 2 + 400}, {w / 2 - 100, h / 2 + 400});

    addAsteroid({.at = {left + 240, bottom + 400},
                 .picture = 2,
                 .force = 1.75f,
                 .crystal = Crystal{1.5f, Crystal::Flings::OnTouch}});
    addAsteroid(
        {.at = {w - 200, h - 350}, .picture = 2, .force = 1.75f, .crystal = Crystal{30, Crystal::Flings::OnTouch}});
    addAsteroid({.at = {left + 200, h + 100}, .force = 1.75f});
    addAsteroid({.at = {w - 200, h + 700}, .drain = 15, .offset = offCentre});
}

} // namespace game
