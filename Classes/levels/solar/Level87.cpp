// Three snowballs swing across the level, each at its own pace.

#include "levels/Families.h"
#include "play/mechanics/Frost.h"

namespace game {

DECLARE_LEVEL(Level87, 87);

Level87::Level87() : Level(87, solarRules()) {
    rules.camera.near = CameraRules::Near::ByAsteroids;

    placeGates(h + 1000);
    placeCoins({left + 70, h / 2 - 180}, {w - 50, h + 550}, {w / 2, h - 250}, {w / 2 + 50, h + 150});

    addAsteroid({.at = {left + 240, bottom + 450}});
    addAsteroid({.at = {w - 240, h + 500}, .force = 2});

    const auto swing = [this](float y, float seconds) {
        const Vec2 home{left + 100, y};
        place<Frost>({.at = home, .route = shuttle(home, home + Vec2{w, 300}, seconds)});
    };
    swing(h / 2 + 100, 5);
    swing(h / 2 + 400, 8);
    swing(h / 2 + 700, 10);

    // Beyond the exit, an asteroid that cannot be held and a snowball at rest.
    stage.add<Asteroid>(1, 3, Asteroid::Theme::Solar, &world, Vec2{left + 240, 2 * h});
    place<Frost>({.at = {left + 440, 2 * h}});
}

} // namespace game
