// The small planets far behind the Solar System's levels, turning or fading so that the sky never quite stands still.

#include "backgrounds/SolarSystemBackground.h"

namespace game {

SolarSystemBackground::SolarSystemBackground() {
    const Rect area = view().visibleArea();
    const float middle = area.top() / 2;
    add<Sprite>("bg_small_plant_1.png").setPosition({area.left() + 150, middle + 400}).run(act::spin(50));
    add<Sprite>("bg_small_plant_2.png").setPosition({area.right() - 150, middle - 400}).run(act::spin(50, -360));
    add<Sprite>("bg_small_plant_3.png")
        .setPosition({area.left() + 100, middle + 250})
        .run(act::loop({act::fadeOut(10), act::fadeIn(10)}));
}

} // namespace game
