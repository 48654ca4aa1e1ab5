#include "screens/MenuBackdrop.h"

#include "app/Utils.h"
#include "backgrounds/SmallAsteroids.h"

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
    add<SmallAsteroids>(def.corner);
}

} // namespace game
