// Scatters six far-off turning rocks across the Void's sky and the menus, somewhere new each time.

#include "backgrounds/SmallAsteroids.h"

#include "engine/Random.h"

#include <array>

namespace game {

SmallAsteroids::SmallAsteroids(Vec2 corner) {
    constexpr std::array secondsPerTurn{20.f, 30.f, 50.f, 40.f, 30.f, 20.f};
    const auto below = [](float limit) { return static_cast<float>(randomInt() % static_cast<long>(limit)); };

    std::array<Vec2, secondsPerTurn.size()> places;
    for (Vec2& place : places)
        place.x = below(corner.x);
    for (Vec2& place : places)
        place.y = below(corner.y);

    for (std::size_t i = 0; i < places.size(); ++i)
        add<Sprite>("small_asteroid_" + std::to_string(i + 1) + ".png")
            .setPosition(places[i])
            .run(act::spin(secondsPerTurn[i], i % 2 == 0 ? 360 : -360));
}

} // namespace game
