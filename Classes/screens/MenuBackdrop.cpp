#include "screens/MenuBackdrop.h"

#include "app/Utils.h"
#include "engine/Random.h"

#include <array>

namespace game {

float menuSkyScale() {
    return Utils::GetIsiPhone5() ? 2.5f : 2.0f;
}

MenuBackdrop::MenuBackdrop(const MenuBackdropDef& def) {
    setZ(-1);
    add<Sprite>("background_1.png").setScale(def.skyScale);
    add<Sprite>("background_2.png").setPosition({def.centreX, def.corner.y / 2}).run(act::spin(250));
    if (def.starFields) {
        add<Sprite>("background_3.png").setScale(1.5f);
        add<Sprite>("background_4.png").setScale(1.5f).run(act::loop({act::fadeIn(1.5f), act::fadeOut(1.5f)}));
        add<Sprite>("background_5.png").setScale(1.5f).run(act::spin(100));
    }
    scatterAsteroids(def.corner);
}

void MenuBackdrop::scatterAsteroids(Vec2 corner) {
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
