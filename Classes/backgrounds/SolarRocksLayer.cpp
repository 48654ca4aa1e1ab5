// Six far-off rocks that tumble slowly to random places in the Solar System's sky and back again.

#include "backgrounds/SolarRocksLayer.h"

#include "engine/Random.h"

#include <array>

namespace game {

SolarRocksLayer::SolarRocksLayer() {
    const Rect area = view().visibleArea();
    const float left = area.left(), right = area.right(), top = area.top();
    // The order matters: the first place goes to picture 1, the last to picture 6.
    const std::array<Vec2, 6> homes{{{left + 150, top - 150},
                                     {right - 150, top - 150},
                                     {left + 200, top / 2 - 150},
                                     {left + 200, top / 2 - 200},
                                     {right - 200, top / 2 - 300},
                                     {right - 250, top / 2 - 450}}};
    for (int number = 1; const Vec2 home : homes)
        RotateAndMoveRock(add<Sprite>("Asteroid_solar" + std::to_string(number++) + ".png").setPosition(home));
}

// The rock must already stand at its home, since its position now is where each loop brings it
// back to.
void SolarRocksLayer::RotateAndMoveRock(Node& rock) {
    const Vec2 target{randomBetween(-960, 960), randomBetween(-1440, 1440)};
    // This is the time for one way, so a round trip takes 120 to 320 seconds. The same time
    // spreads the turn: 90 degrees over 100 seconds is 0.9 degrees a second.
    const float seconds = randomBetween(60, 160);
    const float turn = randomBetween(0, 360);
    rock.run(act::loop({act::moveTo(seconds, target), act::moveTo(seconds, rock.position())}));
    rock.run(act::spin(seconds, turn));
}

} // namespace game
