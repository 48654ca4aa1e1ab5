#include "backgrounds/SolarRocksLayer.h"

#include "engine/Random.h"

namespace game {

SolarRocksLayer::SolarRocksLayer() {
    const Rect area = view().visibleArea();
    const float left = area.left(), right = area.right(), top = area.top();
    const Vec2 homes[] = {{left + 150, top - 150},     {right - 150, top - 150},     {left + 200, top / 2 - 150},
                          {left + 200, top / 2 - 200}, {right - 200, top / 2 - 300}, {right - 250, top / 2 - 450}};
    for (int number = 1; const Vec2 home : homes)
        RotateAndMoveRock(add<Sprite>("Asteroid_solar" + std::to_string(number++) + ".png").setPosition(home));
}

void SolarRocksLayer::RotateAndMoveRock(Node& rock) {
    const auto between = [](float low, float high) { return low + (high - low) * static_cast<float>(randomUnit()); };
    const Vec2 target{between(-960, 960), between(-1440, 1440)};
    const float seconds = between(60, 160);
    const float turn = between(0, 360);
    rock.run(act::loop({act::moveTo(seconds, target), act::moveTo(seconds, rock.position())}));
    rock.run(act::spin(seconds, turn));
}

} // namespace game
