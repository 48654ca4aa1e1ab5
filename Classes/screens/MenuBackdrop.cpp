// The slowly turning space behind the menus, its still layers drawn from one buffer since they change by a pixel only
// every few frames.

#include "screens/MenuBackdrop.h"

#include "app/Utils.h"
#include "backgrounds/SmallAsteroids.h"

namespace game {

float menuSkyScale() {
    return Utils::GetIsiPhone5() ? 2.5f : 2.0f;
}

MenuBackdrop::MenuBackdrop(const MenuBackdropDef& def) {
    setZ(-1);
    // The sky, the slowly turning star field and the mist change by a pixel only every few frames, so they are drawn
    // from one buffer; the twinkles fade and the spiral's far side moves by a pixel every frame.
    Node& far = add<Node>().setBuffersChildren(true);
    far.add<Sprite>("background_1.png").setScale(def.skyScale);
    far.add<Sprite>("background_2.png").setPosition({def.centreX, def.corner.y / 2}).run(act::spin(250));
    if (def.starFields) {
        far.add<Sprite>("background_3.png").setScale(1.5f);
        add<Sprite>("background_4.png").setScale(1.5f).run(act::loop({act::fadeIn(1.5f), act::fadeOut(1.5f)}));
        add<Sprite>("background_5.png").setScale(1.5f).run(act::spin(100));
    }
    add<SmallAsteroids>(def.corner);
}

} // namespace game
